#pragma once

#include "hall/pages/Scenario.h"

class NavBannerLevel;
class NavModule;

// The second page of the hall: the room list of a play type, with quick start, or the private tables' entry page.
class ScenarioLevel : public Scenario, public EventWrapper {
 public:
  static ScenarioLevel* create() { return build<ScenarioLevel>(); }
  bool init();

  void showCommonLayer(int roomType);
  // `tip` is the notice with which the hall was opened.
  void showPrivyLayer(int tip);
  void exitSceneAnimation(float seconds);

 private:
  void createBanner();
  void createCommonLayer(int roomType);
  void createPrivyLayer(int tip);
  void enterSceneAnimation(float seconds);
  void resetLayers();
  void onQuickStart();
  void onDuel();

  RefPtr<NavBannerLevel> banner_;
  RefPtr<NavModule> bottom_;
  int roomType_ = 0;
};

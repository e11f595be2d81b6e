#pragma once

#include "hall/pages/Scenario.h"

class NavBannerHome;
class NavModule;
class MoreWelfare;

// The home page: the banner with the player and the top buttons, the carousel and the play types, quick start and the
// bottom bar. Each show builds the middle afresh from the models.
class ScenarioTheme : public Scenario, public EventWrapper {
 public:
  static ScenarioTheme* create() { return build<ScenarioTheme>(); }
  bool init();

  void showTheme(bool animate);
  // The play types that do not fit, over the home page.
  void showCommonTheme();
  // Leaving for a level page: the bars slide out and the rest fades.
  void exitSceneAnimation(float seconds);
  // Leaving for the level page of a type picked over the home page: the bars jump away and nothing fades.
  void exitCommonAnimation(float seconds);

  void onEnter() override;
  void onExit() override;

  // The version line at the foot: "渠道H定制2.15.13版", naming the channel as the help's about page does.
  static std::string versionText();

 private:
  void resetLayers();
  void initBaseView();
  Label* addVersionText();
  void initNotice();
  void createQRCode(const Label* versionText);
  void initView();
  void enterSceneAnimation(float seconds);
  void onQuickStart();

  RefPtr<NavBannerHome> banner_;
  RefPtr<NavModule> bottom_;
  RefPtr<MoreWelfare> welfare_;
};

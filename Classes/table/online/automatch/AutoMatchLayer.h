#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

class RoleOnlyShow;

// What covers the table in a room that matches players by itself: the room's theme, the player's own seat and a start
// button; once started, a magnifier searching for 20 seconds, after which the player is told that nobody was found.
class AutoMatchLayer : public util::ModalLayer, public EventWrapper {
 public:
  static AutoMatchLayer* create() { return build<AutoMatchLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  void setVisible(bool visible) override;
  // Hidden, it lets every touch through to the table.
  bool onTouchBegan(const engine::Touch& touch) override;

  static constexpr int SearchSeconds = 20;

 private:
  void initBackground();
  void initSeat();
  void initMenu();
  void showAnimMatch();
  void onTick();
  void showStartButton(bool visible);

  Layer* layerBackground_ = nullptr;
  Layer* layerSeat_ = nullptr;
  Layer* layerMenu_ = nullptr;
  Layer* layerAnimation_ = nullptr;
  Layer* layerTop_ = nullptr;
  RefPtr<Menu> startMenu_;
  RefPtr<RoleOnlyShow> seat_;
  RefPtr<Label> countdown_;
  int secondsLeft_ = 0;
};

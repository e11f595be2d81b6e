#pragma once

#include "hall/pages/Scenario.h"

// The private tables' page: make a table, join one by its number, make the last one again, or start a duel; and the
// strip that opens the guide, with how many players are at private tables now.
class RoomPrivyLayer : public Scenario, public EventWrapper {
 public:
  explicit RoomPrivyLayer(int tip) : tip_(tip) {}
  // `tip` is the notice with which the hall was opened; two of them are told here.
  static RoomPrivyLayer* create(int tip) { return build<RoomPrivyLayer>(tip); }
  bool init();

  void showErrorTip(int look, const std::string& text);

  void onEnter() override;
  void onExit() override;

 private:
  void initView();

  int tip_;
  RefPtr<Layer> tipLayer_;
  bool backKeyUnused_ = true;
};

#pragma once

#include <deque>

#include "ui/View.h"

// The banner that drops from the top edge with the text of each "EVT_SHOW_AWARD_ACTION", one after the other.
class AwardLayer : public Layer, public EventWrapper {
 public:
  static AwardLayer* create() { return build<AwardLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void onAward(Event* event);
  void showNextAward();
  void showAward(const std::string& text, float moveSeconds, float staySeconds);

  std::deque<std::string> queue_;
  RefPtr<NineSlice> banner_;
  RefPtr<Label> label_;
  bool busy_ = false;
};

#pragma once

#include "ui/View.h"

// The banner that drops from the top edge with the text of each "EVT_SHOW_AWARD_ACTION", one after the other. Texts
// not yet shown when the banner leaves the screen, and the one it was showing, wait for the next banner: an award
// answered while the hall is being replaced is still thanked for.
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

  RefPtr<NineSlice> banner_;
  RefPtr<Label> label_;
  std::string showing_;
  bool busy_ = false;
};

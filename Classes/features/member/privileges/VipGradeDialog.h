#pragma once

#include "ui/View.h"
#include "ui/dialogs/DialogFrame.h"
#include "util/ModalLayer.h"

// The player's member level on the chart of levels, his growth points towards the next one, what a day brings him,
// and for anyone but a year member the offer to become one.
class VipGradeDialog : public util::ModalLayer, public EventWrapper {
 public:
  enum Kind { Growth = 0, Levels = 1 };

  static VipGradeDialog* create() { return build<VipGradeDialog>(); }

  bool init();
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // 0 or 1; other kinds are ignored.
  void setDialogType(int kind);
  void setDialogTitle(const std::string& text) { framing::retitle(title_.get(), text); }

  // Where the marker of a level stands on the chart of `levelCount` levels; the level is held inside the chart.
  static Vec2 markerPosition(int levelCount, int level);
  static std::string chartPicture(int levelCount);

 private:
  void initView();
  void updataDisplay();
  void onMenuCall();
  void onMenuClose();

  RefPtr<Node> background_;
  RefPtr<NineSlice> progressBackground_;
  RefPtr<NineSlice> progressBar_;
  RefPtr<Label> progressText_;
  RefPtr<Label> title_;
  int kind_ = Growth;
};

#pragma once

#include <vector>

#include "ui/View.h"

class VideoSlider;

// The replay's control bar: open or close the others' hands, the settlement, back, play or pause, forward, the
// table's settings and leaving, over the progress and the step counter. It fades after a while untouched. A swipe
// across the table steps forward or back by the share of the window that it crosses.
class VideoOptionLayer : public Layer, public EventWrapper {
 public:
  static VideoOptionLayer* create() { return build<VideoOptionLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // The buttons, by the index that is their action.
  enum Button { OpenCards, CloseCards, Back, Play, Pause, Advance, Settings, Leave, Result, ButtonCount };

 private:
  void initView();
  void onButton(int button);
  void show(int shown, int hidden);
  void onUpdateVideoTime(const Value& times);
  void showBgAnim();
  void hideBgAnim();
  void showHandTip();
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  std::vector<MenuItem*> buttons_;
  Vec2 lastTouch_;
  float progress_ = 0;
  NineSlice* bar_ = nullptr;
  VideoSlider* slider_ = nullptr;
  NineSlice* stepBox_ = nullptr;
};

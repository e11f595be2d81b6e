#pragma once

#include "ui/View.h"

namespace engine {
class InputListener;
}

// The strip of the offline table that counts, for each value from the big joker down to the 3, the cards still held by
// the five computers. Without the card-counter prop it shows a hint, and a tap on it offers the prop.
class MemoryCardView : public Layer, public EventWrapper {
 public:
  static MemoryCardView* create() { return build<MemoryCardView>(); }
  bool init();

  // The strip stands in the gap between the back button and the top seat, which neither the hand nor a seat ever uses,
  // and shrinks where the window is narrow; the prop's button stands under its right end, clear of the bubble over
  // the upper left seat's head and of the cards that the seat plays.
  static float stripScale();
  static Vec2 stripBottom();  // the middle of the strip's bottom edge
  static Vec2 propButtonTopRight();
  // Half the strip's scale.
  static float propButtonScale();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void updateView();
  void onUpdateTipLabel(bool selected);
  void onUpdateData();
  void showTip(const std::string& text);

  RefPtr<Sprite> panel_;
  RefPtr<Node> numbers_;
  RefPtr<Label> tip_;
  engine::InputListener* touches_ = nullptr;
  bool touchOnPanel_ = false;
};

#pragma once

#include "ui/View.h"

namespace engine {
class InputListener;
}

// The strip at the foot of the offline table that counts, for each value from the big joker down to the 3, the cards
// still held by the five computers. Without the card-counter prop it shows a hint, and a tap on it offers the prop.
class MemoryCardView : public Layer, public EventWrapper {
 public:
  static MemoryCardView* create() { return build<MemoryCardView>(); }
  bool init();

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

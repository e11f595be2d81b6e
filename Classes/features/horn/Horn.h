#pragma once

#include "ui/View.h"

// The horn button: the horn with a badge of how many the player holds. It may wiggle now and then; a tap asks for
// the horn dialog or the buy dialog with "HORN_CLICKED".
class Horn : public Sprite, public EventWrapper {
 public:
  static constexpr int PropId = 1010;
  explicit Horn(bool wiggle) : wiggle_(wiggle) {}
  static Horn* create(bool wiggle) { return build<Horn>(wiggle); }
  bool init();
  void onEnter() override;
  void onExit() override;

  void updateData();

 private:
  void shake();
  void onClick();

  RefPtr<NineSlice> badge_;
  RefPtr<Label> count_;
  Size badgeSize_;
  Vec2 home_;
  bool wiggle_;
  bool shaken_ = false;
};

#pragma once

#include "ui/View.h"

// The fire on a seat that burns or is burned, and the smoke of a burn that failed. Each seat view carries one.
class AnimRole : public Sprite, public EventWrapper {
 public:
  static AnimRole* create(int seat) { return make<AnimRole>(seat); }
  explicit AnimRole(int seat);

  // The seat burns: a ring of flames.
  void displayBurnAnim();
  // The seat is burned: a fire over its dimmed head.
  void displayBeburnAnim();
  void displayBurnFailAnim();
  void removeBurnAnim() { burnHolder_->removeAllChildren(); }
  void removeBurnFailAnim() { burnFailHolder_->removeAllChildren(); }
  int getSeat() const { return seat_; }

 private:
  void onFrameEvent(const std::string& name);

  int seat_;
  RefPtr<Sprite> burnHolder_;
  RefPtr<Sprite> burnFailHolder_;
};

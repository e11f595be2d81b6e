#pragma once

#include "table/effects/AnimBase.h"

// Two big jokers have beaten one: the words, and then the doubled stake.
class AnimDoubleKill : public AnimBase {
 public:
  static AnimDoubleKill* create(Vec2 from, Vec2 to) { return make<AnimDoubleKill>(from, to); }
  using AnimBase::AnimBase;

  void runAnimation() override;
};

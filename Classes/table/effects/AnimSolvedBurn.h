#pragma once

#include "table/effects/AnimCaptioned.h"

// 解烧: a pail flies to the burner and puts every fire out, with "NTF_CLEAR_ALL_BURNANIM".
class AnimSolvedBurn : public AnimCaptioned {
 public:
  // `scale` is that of the pail and the water at their target.
  static AnimSolvedBurn* create(Vec2 from, Vec2 to, float scale) { return make<AnimSolvedBurn>(from, to, scale); }
  AnimSolvedBurn(Vec2 from, Vec2 to, float scale)
      : AnimCaptioned(from, to, {"anim/net_blue.png", "anim/snow", 30}), effectScale_(win::scaleFit * scale) {}

  void runAnimation() override;

 private:
  void runWaterAction();
  void runFlowerAction();
  void runBurstAction();
  // Beside the target by one of two offsets: the second, and mirrored, at the local player's head.
  Sprite* addSplash(Vec2 offset, Vec2 localOffset);
  bool aimsAtColumnOf(Vec2 place) const;

  float effectScale_;
};

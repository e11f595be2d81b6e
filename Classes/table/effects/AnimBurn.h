#pragma once

#include "table/effects/AnimCaptioned.h"

// 烧牌: a fire flies from the burner to the burned seat, and sends "SHOW_BEBURN_ANIMATION" when it is there.
class AnimBurn : public AnimCaptioned {
 public:
  static AnimBurn* create(Vec2 from, Vec2 to, int count) { return make<AnimBurn>(from, to, count); }
  AnimBurn(Vec2 from, Vec2 to, int count)
      : AnimCaptioned(from, to, {"anim/net_red.png", "anim/spark_red", 19}), count_(count) {}

  void runAnimation() override;

 private:
  void runFireAction();
  void runCountAction();
  void runBeburnAction() const { EventWrapper::dispatchEvent("SHOW_BEBURN_ANIMATION", toSeat_); }

  int count_;
};

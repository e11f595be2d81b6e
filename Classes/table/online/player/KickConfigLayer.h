#pragma once

#include "records/Prop.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The bubble above the kick button that tells, once, how many kick cards a kick costs by the kicks made today. It
// dims nothing, keeps touches off the card beneath, and goes with a tap outside it.
class KickConfigLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr int KickCard = 1012;
  static constexpr Size BubbleSize{400, 232};

  static KickConfigLayer* create() { return build<KickConfigLayer>(); }
  bool init();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void initView();
  bool isInside(const Touch& touch) const;

  RefPtr<Node> bubble_;
  QVPROPCOSTCONFIG config_;
  bool beganInside_ = false;
};

#pragma once

#include "records/Prop.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The price table of horns, which the send dialog opens once when the price of the next horn changes: how many horns
// one send costs, by how many were sent today. A touch outside it closes it.
class HornConfigLayer : public util::ModalLayer, public EventWrapper {
 public:
  static HornConfigLayer* create() { return build<HornConfigLayer>(); }
  bool init();
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // The text of a step's range; the last one is open-ended whatever its end.
  static std::string rangeText(const QVPROPCOST& step, bool last);

 private:
  void initView();

  RefPtr<Node> box_;
  QVPROPCOSTCONFIG config_;
  bool touchBeganInside_ = false;
};

#pragma once

#include "ui/View.h"

// Starts the table-wide effects that the table's events ask for.
class AnimLayer : public Layer, public EventWrapper {
 public:
  // The "type" of "SHOW_ANIMATION".
  enum Type { Point = 1, Declared, Stifle, SolvedBurn, DoubleKill };

  static AnimLayer* create() { return make<AnimLayer>(); }
  AnimLayer();

  void onEnter() override;
  void onExit() override;

 private:
  void onShowAnimation(Event* event);
  void onShowGuessWin(Event* event);
  void onShowBurnAnim(Event* event);
  void onShowBurnFailAnim(Event* event);
  void onClearBurnAnim() { burnLayer_->removeAllChildren(); }
  void onClearBurnFailAnim() { burnFailLayer_->removeAllChildren(); }

  // Each holds one animation at most.
  RefPtr<Layer> burnLayer_;
  RefPtr<Layer> burnFailLayer_;
};

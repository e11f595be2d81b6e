#pragma once

#include "Engine/scene/Layer.h"

// Notes where each touch begins, for the usage reports, and claims none. Every scene has one.
class TouchCollectorLayer : public engine::Layer {
 public:
  static TouchCollectorLayer* create() { return engine::make<TouchCollectorLayer>(); }
  TouchCollectorLayer();

  bool onTouchBegan(const engine::Touch& touch) override;
  bool reactsToTouch() const override { return false; }
};

#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

// An invisible rectangle that swallows the touches which fall inside it.
class ShieldLayer : public util::ModalLayer {
 public:
  explicit ShieldLayer(Size size) { initWithColor(colors::Clear, size.width, size.height); }
  static ShieldLayer* create(float width, float height) { return make<ShieldLayer>(Size(width, height)); }

  bool onTouchBegan(const Touch& touch) override { return isVisible() && contains(touch.location); }
};

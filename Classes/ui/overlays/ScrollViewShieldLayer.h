#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

// Lies over a scroll view: lets touches inside it through, and swallows and reports every touch outside.
class ScrollViewShieldLayer : public util::ModalLayer, public EventWrapper {
 public:
  ScrollViewShieldLayer(Size size, std::string outsideEvent) : outsideEvent_(std::move(outsideEvent)) {
    initWithColor(colors::Clear, size.width, size.height);
  }
  // An empty `outsideEvent` reports nothing.
  static ScrollViewShieldLayer* create(Size size, const std::string& outsideEvent) {
    return make<ScrollViewShieldLayer>(size, outsideEvent);
  }

  bool onTouchBegan(const Touch& touch) override {
    if (contains(touch.location)) return false;
    if (!outsideEvent_.empty()) dispatchEvent(outsideEvent_);
    return true;
  }
  bool isBarrier() const override { return false; }

 private:
  std::string outsideEvent_;
};

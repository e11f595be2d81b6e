#pragma once

#include "Engine/scene/Layer.h"

namespace util {

// The base of dialogs and pop-ups: shades the window, and keeps every touch from what is drawn beneath it.
class ModalLayer : public engine::ColorLayer {
 public:
  static constexpr engine::Color Shade{0, 0, 0, 147};

  bool init() { return initWithColor(Shade); }
  bool initWithColor(engine::Color color);
  // However small the shade, touches are swallowed wherever they fall.
  bool initWithColor(engine::Color color, float width, float height);
};

}  // namespace util

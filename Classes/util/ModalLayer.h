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

  // Plays `animation`, such as a slide out of the window, and then removes the page. Meanwhile it still keeps touches
  // from what lies beneath it where it lies, but nothing on it takes one, and it leaves only once. What it has
  // uncovered as it goes takes its touches at once.
  void leave(engine::Action* animation);
  bool isLeaving() const { return leaving_; }

 private:
  bool leaving_ = false;
};

}  // namespace util

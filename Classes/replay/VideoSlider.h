#pragma once

#include "ui/View.h"

// The replay's progress: a track, a fill that grows over it and a knob at the fill's end. It only shows; it takes no
// touches.
class VideoSlider : public Sprite {
 public:
  static VideoSlider* create(const std::string& track, const std::string& fill, float width);
  bool init(const std::string& track, const std::string& fill, float width);

  // A share of the whole; the fill never goes below its own picture's width, so that a step back shows too.
  void setVideoValue(float fraction);
  float fillWidth() const;

 private:
  NineSlice* fill_ = nullptr;
  Sprite* knob_ = nullptr;
  float minWidth_ = 0;
  float fullWidth_ = 0;
};

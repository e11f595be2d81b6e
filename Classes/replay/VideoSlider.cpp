/*
 * Shows progress as the width of a fill: setVideoValue turns a share into that width and moves the
 * knob to its end, and fillWidth reads it back.
 */
#include "replay/VideoSlider.h"

#include <algorithm>

VideoSlider* VideoSlider::create(const std::string& track, const std::string& fill, float width) {
  auto* slider = make<VideoSlider>();
  return slider->init(track, fill, width) ? slider : nullptr;
}

bool VideoSlider::init(const std::string& track, const std::string& fill, float width) {
  Sprite* trackPicture = sprite(track);
  const float height = trackPicture ? trackPicture->height() : 0;
  setCascadesColor(true);
  setCascadesOpacity(true);
  setSize({width, height});
  add(this, nineSlice(track, {width, height})).centered();
  fill_ = add(this, nineSlice(fill)).anchor(anchors::Left).at(0, height / 2);
  minWidth_ = fill_ ? fill_->width() : 0;
  knob_ = add(this, sprite("icon/icon_video_cricle.png")).at(minWidth_, height / 2);
  fullWidth_ = width;
  // A missing fill fails creation, since later calls use it unchecked; the knob may be missing.
  return fill_ != nullptr;
}

void VideoSlider::setVideoValue(float fraction) {
  // With a full width of 600 and a minimum of 20, 0.5 gives 300, 0 gives 20 and 1.5 gives 600.
  const float width = std::max(std::clamp(fraction, 0.F, 1.F) * fullWidth_, minWidth_);
  fill_->setSize({width, fill_->height()});
  if (knob_) knob_->setPosition({width, knob_->y()});
}

float VideoSlider::fillWidth() const { return fill_->width(); }

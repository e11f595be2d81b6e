/*
 * Turns a touch into a value, and the value into the thumb's place and the width of a window that
 * clips the fill. Touches pass from grab() to follow(), and setValue() clamps the result and moves
 * both parts. Only follow() calls back.
 */
#include "Engine/widget/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Placing.h"
#include "Engine/widget/Reach.h"

namespace engine {

Slider::Slider(Node* track, Node* fill, Node* thumb) : Node(track->size()) {
  place(this).anchor(anchors::Center).cascading();
  add(this, track).anchor(anchors::Center).centered();
  fillWindow_ = add(this, group(fill->size())).anchor(anchors::Left).atFraction(anchors::Left).cascading();
  fillWindow_->setClipsChildren(true);
  // Centred on the track, whatever the window's width: a fill of 180 on a track of 200 sits at x =
  // 10.
  add(fillWindow_, fill).anchor(anchors::BottomLeft).at((width() - fill->width()) / 2, 0);
  thumb_ = add(this, thumb).anchor(anchors::Center);
  setValue(minimum_);

  listenToTouches({
      .began = [this](const Touch& touch) { return grab(touch); },
      .moved = [this](const Touch& touch) { follow(touch); },
      .swallows = true,
  });
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, minimum_, maximum_);
  // An empty range gives 0 instead of dividing by zero. At width 200, 2.5 of 0 to 10 gives 50.
  const float x = maximum_ > minimum_ ? width() * (value_ - minimum_) / (maximum_ - minimum_) : 0;
  thumb_->setPosition(x, height() / 2);
  fillWindow_->setSize({x, fillWindow_->height()});
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  setValue(value_);
}

bool Slider::grab(const Touch& touch) {
  if (!enabled_ || !(canReach(*this, touch.location) || canReach(*thumb_, touch.location))) return false;
  follow(touch);
  return true;
}

void Slider::follow(const Touch& touch) {
  if (!enabled_) return;
  const float before = value_;
  setValue(std::lerp(minimum_, maximum_, toLocal(touch.location).x / width()));
  // Compared after clamping, so moving on past an end does not call back again.
  if (value_ != before && changed_) changed_(value_);
}

Slider* slider(const std::string& track, const std::string& fill, const std::string& thumb) {
  Node* parts[] = {sprite(track), sprite(fill), sprite(thumb)};
  return parts[0] && parts[1] && parts[2] ? make<Slider>(parts[0], parts[1], parts[2]) : nullptr;
}

}  // namespace engine

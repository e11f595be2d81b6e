#pragma once

#include <functional>
#include <string>

#include "Engine/scene/Node.h"

namespace engine {

// A thumb that is dragged along a track, which is filled up to it. It has the track's size, is anchored at its centre
// and swallows its drag. Tinting it tints all three parts. Its range is 0 to 1 at first.
class Slider : public Node {
 public:
  Slider(Node* track, Node* fill, Node* thumb);

  float value() const { return value_; }
  // Clamped to the range. Does not call back.
  void setValue(float value);
  void setRange(float minimum, float maximum);
  // Called whenever the player changes the value.
  void setCallback(std::function<void(float value)> changed) { changed_ = std::move(changed); }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool reactsToTouch() const override { return enabled_; }

 private:
  bool grab(const Touch& touch);
  void follow(const Touch& touch);

  RefPtr<Node> fillWindow_;
  RefPtr<Node> thumb_;
  std::function<void(float)> changed_;
  float minimum_ = 0;
  float maximum_ = 1;
  float value_ = 0;
  bool enabled_ = true;
};

// An autoreleased slider of three pictures, or null when one is missing.
Slider* slider(const std::string& track, const std::string& fill, const std::string& thumb);

}  // namespace engine

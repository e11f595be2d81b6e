#pragma once

#include <string>

#include "records/Unset.h"
#include "ui/View.h"

// A short effect between two points of the screen, which removes itself. Its times are counted in frames of 0.05 s.
class AnimBase : public Layer {
 public:
  AnimBase(Vec2 from, Vec2 to) : from_(from), to_(to) {}

  virtual void runAnimation() = 0;
  // The screen seats of the two points.
  void setUserId(int fromSeat, int toSeat);

  static constexpr float delayFrames(int frames) { return frames * 0.05f; }

 protected:
  // The sheet frames "<prefix>_1.png" and those after it, once.
  static Action* frames(const std::string& prefix, int count);
  // How long the way to `target` takes, when that between two neighbouring seats takes so many frames.
  float travelSeconds(int frames, Vec2 target) const;

  void destory() { removeFromParent(); }
  Action* thenDestory() {
    return act::call([this] { destory(); });
  }

  Vec2 from_;
  Vec2 to_;
  int fromSeat_ = Unset;
  int toSeat_ = Unset;
};

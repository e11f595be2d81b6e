/*
 * Builds frame animations from runs of numbered pictures, and the curve of a throw. Both animation
 * makers share one loader loop and differ only in where frames come from and what remains after
 * the last.
 */
#include "util/NodeUtil.h"

using namespace engine;

namespace util {
namespace {

std::vector<SpriteFrame*> numberedFrames(const std::string& prefix, int count, int start,
                                         SpriteFrame* (*load)(const std::string&)) {
  std::vector<SpriteFrame*> frames;
  // With count 3 and start 2 this tries numbers 2, 3 and 4. A picture that fails to load is
  // skipped, which shortens the animation.
  for (int number = start; number < start + count; ++number) {
    if (SpriteFrame* frame = load(prefix + std::to_string(number) + ".png")) frames.push_back(frame);
  }
  return frames;
}

}  // namespace

Action* GetAnimationFromFile(const std::string& prefix, int count, float delay, int start) {
  return act::animate(numberedFrames(prefix, count, start, GetFrameFromFile), delay, act::AfterFrames::KeepLast);
}

Action* GetAnimationFromPlist(const std::string& prefix, int count, float delay, int start) {
  return act::animate(numberedFrames(prefix, count, start, GetFrameFromPlist), delay, act::AfterFrames::Restore);
}

act::Bezier moveWithParabola(float xOffset, Vec2 start, Vec2 end, float xFactor, float yFactor) {
  constexpr Vec2 Overshoot{50, 150};
  constexpr float Lift = 200;

  const Vec2 reach = end + Overshoot - start;
  // From (0, 0) to (100, 0) with both factors 0.5, reach is (150, 150) and control2 is (75, 275).
  const float x = start.x == end.x ? start.x - xOffset : start.x + reach.x * xFactor;
  return {.control1 = start, .control2 = {x, start.y + reach.y * yFactor + Lift}, .end = end};
}

}  // namespace util

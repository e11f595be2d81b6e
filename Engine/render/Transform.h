#pragma once

#include "Engine/core/Geometry.h"

namespace engine {

// An affine map of the plane, given by where it sends the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static constexpr Transform translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static constexpr Transform scaling(float x, float y) { return {{x, 0}, {0, y}, {}}; }

  constexpr Vec2 applyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
  }
  // The inverse of a map that flattens the plane sends every point far away.
  Transform inverse() const;
};

}  // namespace engine

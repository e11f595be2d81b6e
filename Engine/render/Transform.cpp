/*
 * Finds the upright box around a mapped rectangle and inverts a map, both straight from the two
 * axis vectors.
 */
#include "Engine/render/Transform.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // Sides pointing left or down pull the low corner back: a quarter turn of a 2 by 1 rectangle
  // gives across (0, 2) and up (-1, 0), so the box starts 1 to the left.
  const Vec2 toLowest{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
  return {apply(rect.origin) + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
  constexpr float FarAway = -1e9f;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {FarAway, FarAway}};
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  inverse.origin = -inverse.applyToVector(origin);
  return inverse;
}

}  // namespace engine

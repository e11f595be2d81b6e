#pragma once

#include <cmath>

#include "Engine/core/Geometry.h"

namespace engine {

// The level or colour that lies the share `t` of the way from one to the other.
inline int mixLevel(int from, int to, float t) { return static_cast<int>(std::lround(from + (to - from) * t)); }

inline Color mix(Color from, Color to, float t) {
  return {mixLevel(from.r, to.r, t), mixLevel(from.g, to.g, t), mixLevel(from.b, to.b, t), mixLevel(from.a, to.a, t)};
}

}  // namespace engine

#pragma once

#include "Engine/render/Transform.h"

namespace engine {

// Where and how something is drawn.
struct DrawState {
  Transform toWorld;
  Color tint;  // Its alpha is the opacity.
  bool gray = false;
};

// Channel by channel, with 255 as one.
constexpr Color multiply(Color a, Color b) {
  return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255};
}

}  // namespace engine

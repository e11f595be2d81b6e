#pragma once

#include <optional>

#include "Engine/core/Geometry.h"

// What decides, beside a quad itself, which pixels of the target it changes and how: the clip around it, the masks that
// it is drawn through, each of which owns a bit of the stencil, and, for a mask's own pictures, how they write its bit.
// Quads drawn in equal ways share their draw calls.
namespace engine::drawing {

// Each nested mask owns one bit of the stencil.
struct Masks {
  unsigned bitsInUse = 0;
  unsigned bitsRequired = 0;

  bool operator==(const Masks&) const = default;
};

// How a mask writes its bit of the stencil, while it is collected.
struct Stamp {
  unsigned bit = 0;
  unsigned operation = 0;  // Of OpenGL's stencil operations.
  float threshold = 0;

  bool operator==(const Stamp&) const = default;
};

struct Way {
  Rect clip;
  Masks masks;
  std::optional<Stamp> stamp;

  bool operator==(const Way&) const = default;
};

}  // namespace engine::drawing

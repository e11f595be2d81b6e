#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "Engine/render/BatchQueue.h"
#include "Engine/render/DrawingWay.h"
#include "Engine/render/Shaders.h"

// How a frame's batches reach OpenGL: each way of drawing becomes a scissor and the stencil's test, and each batch one
// draw call of indexed quads from the vertices that it holds. The ways prepared ahead go through the same calls, so
// that OpenGL sees each as the frames show it.
namespace engine::drawing {

constexpr unsigned AllStencilBits = 0xFF;

// A rectangle of the target's pixels.
struct Pixels {
  GLint x = 0;
  GLint y = 0;
  GLint width = 0;
  GLint height = 0;

  bool operator==(const Pixels&) const = default;
  Pixels intersection(const Pixels& other) const {
    const GLint left = std::max(x, other.x);
    const GLint bottom = std::max(y, other.y);
    return {left, bottom, std::max(std::min(x + width, other.x + other.width) - left, 0),
            std::max(std::min(y + height, other.y + other.height) - bottom, 0)};
  }
};

// The indices of as many quads as a batch can hold, two triangles each.
std::vector<GLushort> makeQuadIndices();
// The way's tests of the stencil.
void applyTest(const Way& way);
// Draws quads that follow one another from `first`, with the bound texture, shaded as `kind` and blended with what
// lies under them or not, with the shaders, world and indices of any context.
void drawQuadsWith(Shaders& shaders, Size world, const GLushort* indices, const BatchQueue::Vertex& first, int quads,
                   Shaders::Kind kind, float threshold, bool blends, Blend blend);

}  // namespace engine::drawing

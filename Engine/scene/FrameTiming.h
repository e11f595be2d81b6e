#pragma once

#include "Engine/render/Renderer.h"

namespace engine {

// What one frame took, for benchmarks and tools.
struct FrameTiming {
  double ownSeconds = 0;    // Stepping the scene and collecting its quads.
  double totalSeconds = 0;  // With OpenGL and the rasteriser.
  Renderer::Stats drawn;
};

// Steps and draws one frame of the stage. Nothing when OpenGL cannot be started.
std::optional<FrameTiming> timeFrame();

}  // namespace engine

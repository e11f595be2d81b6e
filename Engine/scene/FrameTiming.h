#pragma once

#include <optional>

#include "Engine/render/Renderer.h"

namespace engine {

// What one frame took, for benchmarks and tools.
struct FrameTiming {
  double ownSeconds = 0;    // Stepping the scene and collecting its quads.
  double totalSeconds = 0;  // With OpenGL and the rasteriser.
  double stepSeconds = 0;   // Of the own share, stepping the scene.
  Renderer::Stats drawn;
  bool drew = true;  // A frame in which nothing changed draws nothing.
};

// Steps and draws one frame of the stage: whole, or only what changed, as the stage's own loop does. Nothing when
// OpenGL cannot be started.
std::optional<FrameTiming> timeFrame(bool changesOnly = false);
// The least that a frame of the window costs on this OpenGL, for comparison: clearing its surface, covering it with one
// picture and showing it.
std::optional<double> timeBareFrame();

}  // namespace engine

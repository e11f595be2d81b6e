#pragma once

#include <optional>

#include "Engine/render/Renderer.h"

namespace engine {

// What one frame took, for benchmarks and tools.
struct FrameTiming {
  // Our own share: the drawing thread's CPU time in stepping the scene and collecting its quads, without what it spent
  // inside OpenGL. Time in which the thread waited or another ran in its place is not in it.
  double cpuSeconds = 0;
  double ownSeconds = 0;    // The same share in wall time, which includes such waits.
  double totalSeconds = 0;  // The whole frame in wall time, with OpenGL and the rasteriser.
  double stepSeconds = 0;   // Of the own share in wall time, stepping the scene.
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

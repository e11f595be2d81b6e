#pragma once

#include <functional>
#include <optional>

#include "Engine/render/Renderer.h"

namespace engine {

// What the system did for the drawing thread: faults on memory first touched, times that it waited for another thread
// or a call into the system, and times that another thread took its processor.
struct SystemCounts {
  long faults = 0;
  long waits = 0;
  long preempted = 0;

  SystemCounts operator-(const SystemCounts& before) const {
    return {faults - before.faults, waits - before.waits, preempted - before.preempted};
  }
};

// What one frame took, for benchmarks and tools.
struct FrameTiming {
  // Our own share: the drawing thread's CPU time in stepping the scene and collecting its quads, without what it spent
  // inside OpenGL. Time in which the thread waited or another ran in its place is not in it.
  double cpuSeconds = 0;
  double ownSeconds = 0;    // The same share in wall time, which includes such waits.
  double totalSeconds = 0;  // The whole frame in wall time, with OpenGL and the rasteriser.
  double stepSeconds = 0;   // Of the own share in wall time, the input and stepping the scene.
  Renderer::Stats drawn;
  bool drew = true;          // A frame in which nothing changed draws nothing.
  SystemCounts stepSystem;   // While stepping the scene: our own share.
  SystemCounts frameSystem;  // In the whole frame, mostly inside OpenGL.
  // The drawing thread's CPU time in what the frame left for its end, once drawn and shown (calls put off until then,
  // web requests and log lines handed over): not in the frame's own share, but it holds up the next one.
  double endCpuSeconds = 0;
};

// Steps and draws one frame of the stage: whole, or only what changed, as the stage's own loop does. `input` is given
// first and timed with the frame, as the loop reads the window's events before it steps. Nothing when OpenGL cannot be
// started.
std::optional<FrameTiming> timeFrame(bool changesOnly = false, const std::function<void()>& input = {});
// The least that a frame of the window costs on this OpenGL, for comparison: clearing its surface, covering it with one
// picture and showing it.
std::optional<double> timeBareFrame();

}  // namespace engine

/*
 * Measures one frame of the stage in wall time, in the thread's CPU time and in the system's
 * counts for that thread. Input, step and drawing run between readings of the same stopwatches,
 * and the time that the renderer counts for OpenGL is then taken off to leave the frame's own
 * share. The end of the frame runs after that and is timed apart.
 */
#include "Engine/scene/FrameTiming.h"

#include <sys/resource.h>

#include <chrono>

#include "Engine/core/Clock.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/Window.h"

namespace engine {
namespace {

// The returned closure keeps its start, so it can be read several times, each reading counting
// from the same moment.
auto stopwatch() {
  return [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

auto cpuStopwatch() {
  return [start = clock::threadCpuSeconds()] { return clock::threadCpuSeconds() - start; };
}

SystemCounts systemCounts() {
  rusage usage{};
  // These counts run from the thread's start, so only the difference between two readings says
  // anything about a frame.
  getrusage(RUSAGE_THREAD, &usage);
  return {.faults = usage.ru_minflt, .waits = usage.ru_nvcsw, .preempted = usage.ru_nivcsw};
}

FrameTiming stepAndDraw(bool changesOnly, const std::function<void()>& input) {
  const SystemCounts before = systemCounts();
  const uint64_t readiedBefore = Texture::readiedSoFar();
  const auto cpu = cpuStopwatch();
  const auto elapsed = stopwatch();
  if (input) input();
  stage().step();
  const double stepped = elapsed();
  // Those that the step decoded, as a screen's pictures readied for OpenGL ahead of it, or took read ahead before a
  // reader had read them; the drawing counts its own.
  const int handedOver = static_cast<int>(Texture::readiedSoFar() - readiedBefore);
  // Read before any drawing, so that the step's counts stay apart from the whole frame's.
  const SystemCounts stepSystem = systemCounts() - before;
  if (changesOnly) {
    if (!stage().drawChanges()) {
      // Nothing was drawn, so no OpenGL time is taken off and the own share equals the total.
      const double total = elapsed();
      return FrameTiming{.cpuSeconds = cpu(),
                         .ownSeconds = total,
                         .totalSeconds = total,
                         .stepSeconds = stepped,
                         .drawn = {.decoded = handedOver},
                         .drew = false,
                         .stepSystem = stepSystem,
                         .frameSystem = systemCounts() - before};
    }
  } else {
    stage().window()->draw(stage().scene());
    stage().window()->present();
  }
  const double total = elapsed();
  const double cpuTotal = cpu();
  Renderer::Stats drawn = renderer().stats();
  // With 3 decoded in the step and 2 in the drawing, the frame reports 5.
  drawn.decoded += handedOver;
  // A frame of 10 ms with 6 ms in OpenGL has 4 ms of its own in wall time.
  return FrameTiming{.cpuSeconds = cpuTotal - drawn.glCpuSeconds,
                     .ownSeconds = total - drawn.glSeconds,
                     .totalSeconds = total,
                     .stepSeconds = stepped,
                     .drawn = drawn,
                     .stepSystem = stepSystem,
                     .frameSystem = systemCounts() - before};
}

}  // namespace

std::optional<FrameTiming> timeFrame(bool changesOnly, const std::function<void()>& input) {
  if (!stage().prepareToDraw()) return std::nullopt;
  renderer().setTimingCpu(true);
  FrameTiming timing;
  {
    // The frame ends after it is timed, as the stage's loop ends it; what it left for its end is timed apart.
    const struct FrameEnd {
      // The destructor runs when the inner block closes, after the result has been assigned, so
      // the assignment cannot overwrite the end's time. The record is declared outside the block
      // to outlive it.
      FrameTiming& timing;
      ~FrameEnd() {
        renderer().setTimingCpu(false);
        const auto cpu = cpuStopwatch();
        stage().endFrame();
        timing.endCpuSeconds = cpu();
      }
    } frameEnd{timing};
    timing = stepAndDraw(changesOnly, input);
  }
  return timing;
}

std::optional<double> timeBareFrame() {
  if (!stage().prepareToDraw()) return std::nullopt;
  const auto elapsed = stopwatch();
  stage().window()->showBareFrame();
  return elapsed();
}

}  // namespace engine

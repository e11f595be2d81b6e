#pragma once

#include <chrono>
#include <optional>

#include "Engine/core/Clock.h"
#include "Engine/render/Renderer.h"

// How the renderer times the steps of a frame for its stats: our own steps in wall time, and OpenGL's share in wall
// time and, while a tool measures frames, in the drawing thread's CPU time too.
namespace engine::drawing {

// Adds the time until it goes out of scope to a total.
class Stopwatch {
 public:
  explicit Stopwatch(double& total) : total_(total) {}
  ~Stopwatch() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// OpenGL's share of a frame: its wall time, and the CPU time that this thread spent in it.
// The thread's clock costs about a microsecond a read, so it is read only while a tool measures frames, and only by
// the outermost of stopwatches inside one another: half of each read falls outside what it times.
class OpenGlStopwatch {
 public:
  OpenGlStopwatch(Renderer::Stats& stats, bool timesCpu) : outermost_(depth_++ == 0) {
    if (!outermost_) return;
    wall_.emplace(stats.glSeconds);
    if (timesCpu) {
      cpu_ = &stats.glCpuSeconds;
      cpuStart_ = clock::threadCpuSeconds();
    }
  }
  ~OpenGlStopwatch() {
    --depth_;
    if (cpu_) *cpu_ += clock::threadCpuSeconds() - cpuStart_;
  }
  OpenGlStopwatch(const OpenGlStopwatch&) = delete;
  OpenGlStopwatch& operator=(const OpenGlStopwatch&) = delete;

 private:
  static inline thread_local int depth_ = 0;
  bool outermost_;
  std::optional<Stopwatch> wall_;
  double* cpu_ = nullptr;
  double cpuStart_ = 0;
};

}  // namespace engine::drawing

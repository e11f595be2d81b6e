/*
 * Costs add up in one frame record: callers pass the pieces of a frame's work through time(), then
 * endFrame() compares the stage's scene with the last one seen, files the record under a change if
 * they differ, and clears it. A change is complete only once a second endFrame() has filled in the
 * frame after it, and print() may take it from then on.
 */
#include "Tools/drive/SceneChanges.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "Engine/core/Clock.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"

using namespace engine;

namespace drive {
namespace {

double processCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A scene is often a plain holder of the screen's own layer.
std::string nameOf(const Scene* scene) {
  if (!scene) return "nothing";
  const std::string name = inspection::classOf(*scene);
  const auto& children = scene->children();
  return children.empty() ? name : name + "(" + inspection::classOf(*children.front()) + ")";
}

double simulatedSeconds() { return static_cast<double>(clock::nowMillis()) / 1000; }

}  // namespace

void SceneChanges::time(const std::function<void()>& work) {
  if (launchedAt_ < 0) launchedAt_ = simulatedSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = processCpuSeconds();
  work();
  // The CPU clock counts all threads, so two threads busy for 10 ms add 20 ms here but 10 ms to
  // the wall time.
  frame_.cpuSeconds += processCpuSeconds() - cpuStart;
  frame_.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

double SceneChanges::draw(std::optional<double> drewIn) {
  if (drewIn) return *drewIn;
  const double before = frame_.wallSeconds;
  time([] { stage().draw(); });
  return frame_.wallSeconds - before;
}

void SceneChanges::endFrame(std::optional<double> drewIn) {
  // This comes before a new change is pushed: when the scene changes on two frames running,
  // changes_.back() must still be the earlier one.
  if (timesNext_) {
    draw(drewIn);
    changes_.back().next = frame_;
    timesNext_ = false;
  }
  const Scene* scene = stage().scene();
  if (scene != scene_) {
    const double drawSeconds = draw(drewIn);
    scene_ = scene;
    std::string to = nameOf(scene);
    changes_.push_back({std::exchange(sceneClass_, to), to, simulatedSeconds() - launchedAt_, frame_, drawSeconds});
    timesNext_ = true;
  }
  frame_ = {};
}

void SceneChanges::print() {
  const auto millis = [](double seconds) { return seconds * 1000; };
  // Emptying the list while timesNext_ is set would leave endFrame() calling back() on an empty
  // vector.
  for (const Change& change : std::exchange(changes_, {})) {
    std::printf("scene %s -> %s at_s=%.2f ms=%.1f drawing_ms=%.1f cpu_ms=%.1f next_ms=%.1f\n", change.from.c_str(),
                change.to.c_str(), change.atSeconds, millis(change.frame.wallSeconds), millis(change.drawSeconds),
                millis(change.frame.cpuSeconds), millis(change.next.wallSeconds));
  }
}

}  // namespace drive

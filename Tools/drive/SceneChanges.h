#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace drive {

// What the application spends on each change of scene, as a player would wait for it: the frame in which the change
// happens, with the input or the reply that led to it and the first drawing of the new scene, and the frame after it.
// The time spent waiting for the network is not counted.
class SceneChanges {
 public:
  // Adds what `work` takes to the frame under way.
  void time(const std::function<void()>& work);
  // Ends a frame that has been stepped. When it changed the scene, it and the next frame are drawn, unless `drewIn`
  // tells that the frame has been drawn already, as a player's window draws it, in so many seconds of its time.
  void endFrame(std::optional<double> drewIn = std::nullopt);
  // Prints a line for each change since the last time. The last change must not wait for its next frame.
  void print();
  bool isTimingNext() const { return timesNext_; }

 private:
  struct Cost {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // Of the whole process, the rasteriser's threads included.
  };
  struct Change {
    std::string from;
    std::string to;
    double atSeconds = 0;  // Simulated, since the launch.
    Cost frame;
    double drawSeconds = 0;  // Of the frame's wall time.
    Cost next;
  };

  // Its wall time, or the time that the frame took to draw already.
  double draw(std::optional<double> drewIn);

  Cost frame_;
  const engine::Scene* scene_ = nullptr;  // Only compared: it may be gone.
  std::string sceneClass_ = "nothing";
  bool timesNext_ = false;
  double launchedAt_ = -1;
  std::vector<Change> changes_;
};

}  // namespace drive

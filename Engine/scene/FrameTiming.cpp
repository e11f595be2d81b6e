#include "Engine/scene/FrameTiming.h"

#include <chrono>

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/Window.h"

namespace engine {

std::optional<FrameTiming> timeFrame() {
  if (!stage().prepareToDraw()) return std::nullopt;
  const auto elapsed = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  stage().step();
  stage().window()->draw(stage().scene());
  const double ownSeconds = elapsed() - renderer().stats().glSeconds;
  stage().window()->present();
  return FrameTiming{ownSeconds, elapsed(), renderer().stats()};
}

}  // namespace engine

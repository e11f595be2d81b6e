#include "Engine/scene/FrameTiming.h"

#include <chrono>

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/Window.h"

namespace engine {
namespace {

auto stopwatch() {
  return [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

}  // namespace

std::optional<FrameTiming> timeFrame(bool changesOnly) {
  if (!stage().prepareToDraw()) return std::nullopt;
  const auto elapsed = stopwatch();
  stage().step();
  const double stepped = elapsed();
  if (changesOnly) {
    if (!stage().drawChanges()) return FrameTiming{elapsed(), elapsed(), stepped, {}, false};
  } else {
    stage().window()->draw(stage().scene());
    stage().window()->present();
  }
  const double total = elapsed();
  return FrameTiming{total - renderer().stats().glSeconds, total, stepped, renderer().stats()};
}

std::optional<double> timeBareFrame() {
  if (!stage().prepareToDraw()) return std::nullopt;
  const auto elapsed = stopwatch();
  stage().window()->showBareFrame();
  return elapsed();
}

}  // namespace engine

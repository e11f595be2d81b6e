#include <benchmark/benchmark.h>

#include "Engine/action/Actions.h"
#include "Engine/core/Random.h"
#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr int Frames = 120;

Texture* plainPicture(Size size, Color color) {
  return make<Texture>(Image(size.width * 2, size.height * 2, color), 2.f);
}

Sprite* spriteOf(Texture* sheet, Rect rect) { return make<Sprite>(make<SpriteFrame>(sheet, rect, "")); }

// The time reported is our own share of a frame; frame_ms includes the rasteriser.
void measure(benchmark::State& state, const std::function<void(Scene*)>& build) {
  stage().open({.offscreen = true});
  random::seed(1);
  Scene* scene = make<Scene>();
  build(scene);
  stage().replaceScene(scene);
  if (!timeFrame()) return state.SkipWithError("no OpenGL");

  double frameSeconds = 0;
  for (auto _ : state) {
    const FrameTiming timing = *timeFrame();
    state.SetIterationTime(timing.ownSeconds);
    frameSeconds += timing.totalSeconds;
  }
  state.counters["draw_calls"] = renderer().stats().drawCalls;
  state.counters["frame_ms"] = {frameSeconds * 1000, benchmark::Counter::kAvgIterations};
  stage().close();
}

void movingSprites(benchmark::State& state) {
  measure(state, [count = state.range(0)](Scene* scene) {
    Texture* sheet = plainPicture({256, 16}, colors::White);
    for (int i = 0; i < count; ++i) {
      add(scene, spriteOf(sheet, {i % 16 * 16, 0, 16, 16}))
          .at(random::between(0, 1200), random::between(0, 640))
          .run(act::forever(act::sequence(act::moveBy(1, {60, 60}), act::moveBy(1, {-60, -60}))));
    }
  });
  state.SetComplexityN(state.range(0));
}
BENCHMARK(movingSprites)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(Frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A backdrop, 300 cards of three frames each (a hand, and small ones at the seats), and 100 labels on plates.
void crowdedTable(benchmark::State& state) {
  measure(state, [](Scene* scene) {
    add(scene, make<Sprite>(make<SpriteFrame>(plainPicture({1280, 720}, {20, 110, 90})))).centered();
    Texture* sheet = plainPicture({512, 512}, colors::White.withAlpha(254));
    for (int i = 0; i < 300; ++i) {
      Sprite* card = add(scene, spriteOf(sheet, {0, 0, 130, 173}))
                         .at(80 + i % 50 * 22, 90 + i / 50 * 100)
                         .scale(i < 50 ? 0.94f : 0.4f);
      add(card, spriteOf(sheet, {140, 0, 36, 44})).at(28, 140).color(colors::Red);
      add(card, spriteOf(sheet, {180, 0, 64, 64})).at(78, 64).color(colors::Red);
    }
    Texture* plate = plainPicture({90, 26}, colors::Black.withAlpha(128));
    for (int i = 0; i < 100; ++i) {
      Sprite* holder = add(scene, make<Sprite>(make<SpriteFrame>(plate))).at(80 + i % 10 * 120, 240 + i / 10 * 48);
      add(holder, label("玩家" + std::to_string(i * 37), 20)).centered();
    }
  });
}
BENCHMARK(crowdedTable)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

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

// The time reported is our own share of a frame in the drawing thread's CPU time; own_wall_ms is the same share in wall
// time, which counts the moments the thread was not running; frame_ms includes the rasteriser.
// With `changesOnly`, frames draw only what changed, as the game's own loop does.
void measure(benchmark::State& state, const std::function<void(Scene*)>& build, bool changesOnly = false) {
  stage().open({.offscreen = true});
  random::seed(1);
  Scene* scene = make<Scene>();
  build(scene);
  stage().replaceScene(scene);
  if (!timeFrame()) return state.SkipWithError("no OpenGL");

  double frameSeconds = 0;
  double ownWallSeconds = 0;
  for (auto _ : state) {
    const FrameTiming timing = *timeFrame(changesOnly);
    state.SetIterationTime(timing.cpuSeconds);
    ownWallSeconds += timing.ownSeconds;
    frameSeconds += timing.totalSeconds;
  }
  state.counters["draw_calls"] = renderer().stats().drawCalls;
  state.counters["own_wall_ms"] = {ownWallSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["frame_ms"] = {frameSeconds * 1000, benchmark::Counter::kAvgIterations};
  // The same window with nothing in it, to compare with.
  double bareSeconds = 0;
  for (int i = 0; i < Frames; ++i) bareSeconds += timeBareFrame().value_or(0);
  state.counters["bare_ms"] = bareSeconds * 1000 / Frames;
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

// A card's face as the game paints it: a soft shadow two pixels wide, rounded corners and an opaque inside.
Image cardFace(int width, int height) {
  constexpr float Radius = 20;
  constexpr int Shadow = 2;
  Image face(width, height);
  for (int row = 0; row < height; ++row) {
    // How far the rounded corner takes the row in from either side.
    const float fromEdge = std::max(Radius - static_cast<float>(std::min(row, height - 1 - row)), 0.f);
    const auto inset = static_cast<int>(std::ceil(Radius - std::sqrt(Radius * Radius - fromEdge * fromEdge)));
    const bool isEdge = row < Shadow || row >= height - Shadow;
    for (int column = inset; column < width - inset; ++column) {
      const bool isShadow = isEdge || column < inset + Shadow || column >= width - inset - Shadow;
      face.at(column, row) = isShadow ? Color{0, 0, 0, 33} : Color{250, 248, 240};
    }
  }
  return face;
}

// A hand of 51 cards in two rows, each with three marks from the same sheet, closing up and spreading out again as a
// hand does while it is dealt and sorted.
void sortedHand(benchmark::State& state) {
  measure(
      state,
      [](Scene* scene) {
        add(scene, make<Sprite>(make<SpriteFrame>(plainPicture({1280, 720}, {20, 110, 90})))).centered();
        Image sheet(512, 512, colors::Clear);
        const Image face = cardFace(260, 346);
        for (int row = 0; row < face.height; ++row) {
          for (int column = 0; column < face.width; ++column) sheet.at(column, row) = face.at(column, row);
        }
        for (int row = 360; row < 460; ++row) {
          for (int column = 0; column < 90; ++column)
            sheet.at(column, row) = colors::Red.withAlpha(column % 3 ? 255 : 0);
        }
        Texture* cards = make<Texture>(std::move(sheet), 2.f);
        for (int i = 0; i < 51; ++i) {
          const bool upper = i < 24;
          const int place = upper ? i : i - 24;
          Sprite* card =
              add(scene, spriteOf(cards, {0, 0, 130, 173})).at(300 + place * 24, upper ? 210 : 140).anchor(0, 0);
          add(card, spriteOf(cards, {0, 180, 23, 26})).at(18, 140);
          add(card, spriteOf(cards, {0, 180, 12, 12})).at(18, 110);
          add(card, spriteOf(cards, {0, 180, 45, 50})).at(90, 50);
          card->runAction(act::repeat(
              act::sequence(act::moveBy(0.5f, {-place * 8.f, 0}), act::moveBy(0.5f, {place * 8.f, 0})), 1000));
        }
      },
      true);
}
BENCHMARK(sortedHand)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

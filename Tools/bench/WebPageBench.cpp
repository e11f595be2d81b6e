#include <benchmark/benchmark.h>

#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/PageView.h"
#include "Engine/widget/ScrollView.h"
#include "LocalServer/web/Call.h"

using namespace engine;

namespace {

constexpr int Frames = 120;
constexpr Size Window{1280, 720};
// As the web view shows a page on such a window: its scroller is the window less the title bar.
constexpr Size Viewport{1280, 644};
constexpr float UnitsPerCssPixel = Viewport.height / PageView::CssPixelsHigh;

std::string faqPage() {
  server::Routes routes;
  server::addPages(routes);
  return routes.pages.at("/faq");
}

// Parsing, bounding and laying out the local server's FAQ page, as the web view does when it arrives.
void webPageLayout(benchmark::State& state) {
  const std::string html = faqPage();
  for (auto _ : state) {
    WebPage page(html, "http://127.0.0.1/faq");
    page.layOut(static_cast<int>(Viewport.width / UnitsPerCssPixel),
                static_cast<int>(Viewport.height / UnitsPerCssPixel));
    benchmark::DoNotOptimize(page.height());
  }
}
BENCHMARK(webPageLayout)->Unit(benchmark::kMillisecond);

// Painting a window's worth of it, as the first frame of the page does.
void webPagePaint(benchmark::State& state) {
  WebPage page(faqPage(), "http://127.0.0.1/faq");
  page.layOut(static_cast<int>(Viewport.width / UnitsPerCssPixel),
              static_cast<int>(Viewport.height / UnitsPerCssPixel));
  Image window(static_cast<int>(Viewport.width), static_cast<int>(Viewport.height));
  for (auto _ : state) page.paint(window, {}, UnitsPerCssPixel);
}
BENCHMARK(webPagePaint)->Unit(benchmark::kMillisecond);

// Frames of a scene, as SceneBench measures them: our share, and with the rasteriser as frame_ms.
void measureFrames(
    benchmark::State& state, const std::function<void(Scene*)>& build, const std::function<void()>& eachFrame = [] {}) {
  stage().open({.size = Window, .offscreen = true});
  Scene* scene = make<Scene>();
  build(scene);
  stage().replaceScene(scene);
  if (!timeFrame()) return state.SkipWithError("no OpenGL");
  double frameSeconds = 0;
  for (auto _ : state) {
    eachFrame();
    const FrameTiming timing = *timeFrame();
    state.SetIterationTime(timing.ownSeconds);
    frameSeconds += timing.totalSeconds;
  }
  state.counters["draw_calls"] = renderer().stats().drawCalls;
  state.counters["frame_ms"] = {frameSeconds * 1000, benchmark::Counter::kAvgIterations};
  stage().close();
}

// The floor of every frame: an empty scene, cleared and shown.
void bareFrame(benchmark::State& state) {
  measureFrames(state, [](Scene*) {});
}
BENCHMARK(bareFrame)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The FAQ page scrolled by a few units every frame, down and up again, once its tiles are painted.
void webPageScroll(benchmark::State& state) {
  ScrollView* scroller = nullptr;
  int frame = 0;
  measureFrames(
      state,
      [&](Scene* scene) {
        scroller = add(scene, make<ScrollView>(Viewport));
        PageView* page = add(scroller, make<PageView>(std::make_unique<WebPage>(faqPage(), "http://127.0.0.1/faq")));
        page->layOut(Viewport);
        scroller->setContentSize(page->size());
        scroller->scrollToStart();
      },
      [&] {
        constexpr int Turn = 60;
        const float step = (frame++ / Turn % 2 ? -7.f : 7.f);
        scroller->setOffset(scroller->offset() + Vec2(0, step));
      });
}
BENCHMARK(webPageScroll)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

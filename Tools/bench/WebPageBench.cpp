#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "Engine/core/Files.h"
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

server::Routes& pageRoutes() {
  static server::Routes* const routes = [] {
    auto* made = new server::Routes;
    server::addPages(*made);
    return made;
  }();
  return *routes;
}

// The local server's pages and their pictures, on loopback, as the web view fetches them.
class PageServer {
 public:
  PageServer() {
    server_.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
      const server::Routes& routes = pageRoutes();
      if (const auto page = routes.pages.find(request.path); page != routes.pages.end())
        return response.set_content(page->second, "text/html");
      if (const auto picture = routes.pictures.find(request.path); picture != routes.pictures.end())
        return response.set_content(files::read(files::find(picture->second)).value_or(""), "image/png");
      response.status = 404;
    });
    home_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    serving_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~PageServer() {
    server_.stop();
    serving_.join();
  }
  std::string url(const std::string& path) const { return home_ + path; }

 private:
  httplib::Server server_;
  std::string home_;
  std::thread serving_;
};

const char* const Pages[] = {"/faq", "/activity/member"};

// Parsing, bounding and laying out one of the local server's pages, as the web view does when it arrives.
void webPageLayout(benchmark::State& state) {
  const char* path = Pages[state.range(0)];
  state.SetLabel(path);
  const std::string& html = pageRoutes().pages.at(path);
  for (auto _ : state) {
    WebPage page(html, std::string("http://127.0.0.1") + path);
    page.layOut(static_cast<int>(Viewport.width / UnitsPerCssPixel),
                static_cast<int>(Viewport.height / UnitsPerCssPixel));
    benchmark::DoNotOptimize(page.height());
  }
}
BENCHMARK(webPageLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Painting a window's worth of the FAQ, as the first frame of the page does.
void webPagePaint(benchmark::State& state) {
  WebPage page(pageRoutes().pages.at("/faq"), "http://127.0.0.1/faq");
  page.layOut(static_cast<int>(Viewport.width / UnitsPerCssPixel),
              static_cast<int>(Viewport.height / UnitsPerCssPixel));
  Image window(static_cast<int>(Viewport.width), static_cast<int>(Viewport.height));
  for (auto _ : state) page.paint(window, {}, UnitsPerCssPixel);
}
BENCHMARK(webPagePaint)->Unit(benchmark::kMillisecond);

// Frames of a scene, as SceneBench measures them: our share in CPU time, in wall time as own_wall_ms, and with the
// rasteriser as frame_ms.
void measureFrames(
    benchmark::State& state, const std::function<void(Scene*)>& build, const std::function<void()>& eachFrame = [] {}) {
  stage().open({.size = Window, .offscreen = true});
  Scene* scene = make<Scene>();
  build(scene);
  stage().replaceScene(scene);
  if (!timeFrame()) return state.SkipWithError("no OpenGL");
  double frameSeconds = 0;
  double ownWallSeconds = 0;
  for (auto _ : state) {
    eachFrame();
    const FrameTiming timing = *timeFrame();
    state.SetIterationTime(timing.cpuSeconds);
    ownWallSeconds += timing.ownSeconds;
    frameSeconds += timing.totalSeconds;
  }
  state.counters["draw_calls"] = renderer().stats().drawCalls;
  state.counters["own_wall_ms"] = {ownWallSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["frame_ms"] = {frameSeconds * 1000, benchmark::Counter::kAvgIterations};
  stage().close();
}

// The floor of every frame: an empty scene, cleared and shown.
void bareFrame(benchmark::State& state) {
  measureFrames(state, [](Scene*) {});
}
BENCHMARK(bareFrame)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// A page scrolled by a few units every frame, down and up again, once its picture has come and its tiles are painted.
void webPageScroll(benchmark::State& state) {
  const char* path = Pages[state.range(0)];
  state.SetLabel(path);
  const PageServer pages;
  ScrollView* scroller = nullptr;
  PageView* page = nullptr;
  int frame = 0;
  measureFrames(
      state,
      [&](Scene* scene) {
        scroller = add(scene, make<ScrollView>(Viewport));
        page = add(scroller, make<PageView>(std::make_unique<WebPage>(pageRoutes().pages.at(path), pages.url(path))));
        page->layOut(Viewport);
        scroller->setContentSize(page->size());
        scroller->scrollToStart();
      },
      [&] {
        // The banner pushes the page down when it comes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (const float bare = page->height(); frame == 0 && page->height() == bare;) {
          if (!timeFrame() || std::chrono::steady_clock::now() > deadline) return state.SkipWithError("no banner");
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        constexpr int Turn = 60;
        const float step = (frame++ / Turn % 2 ? -7.f : 7.f);
        scroller->setOffset(scroller->offset() + Vec2(0, step));
      });
}
BENCHMARK(webPageScroll)->Arg(0)->Arg(1)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

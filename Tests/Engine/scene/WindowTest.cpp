#include "Engine/scene/Window.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Framebuffer.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/WindowCopier.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// An X server of this test's own, on whichever display is free.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const std::string report = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
  }
  ~VirtualDisplay() {
    kill(server_, SIGCONT);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  // The server stops taking requests, and then takes them again.
  void pause() { kill(server_, SIGSTOP); }
  void resume() { kill(server_, SIGCONT); }

 private:
  pid_t server_;
};

class WindowTest : public testing::Test, public TextReceiver {
 protected:
  WindowTest() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "XMODIFIERS"})
      unsetenv(name);
  }
  // A test that stops at a failed assertion leaves its window open: it closes before the display goes, which would
  // else break the connection under the next test of the process.
  ~WindowTest() override {
    stage().close();
    display_.reset();
  }

  void startDisplay() { display_.emplace(); }
  void stopDisplay() { display_.reset(); }
  void pauseDisplay() { display_->pause(); }
  void resumeDisplay() { display_->resume(); }

  static void sendToWindow(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool search --sync --name Probe " + commands).c_str()), 0);
  }

  // Of the window open: Mesa's rasteriser that runs on the processor draws it.
  static bool drawsInSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
  }

  static bool runUntil(const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
      stage().window()->readEvents();
      stage().step();
      stage().draw();
      if (condition()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  void insertText(std::string_view text) override { typed += text; }
  void setComposition(std::string_view) override {}
  void pressEditKey(Key) override {}
  void onFocusLost() override {}
  Rect textArea() const override { return {}; }

  std::string typed;

 private:
  std::optional<VirtualDisplay> display_;
};

TEST_F(WindowTest, TakesRealInputIsResizedMinimisedAndRestoredAndClosesCleanly) {
  // An offscreen stage before it, as in a test of the same process, leaves neither its driver nor its signals.
  ASSERT_TRUE(stage().open({.size = {40, 20}, .offscreen = true}));
  stage().replaceScene(make<Scene>());
  stage().step();
  EXPECT_TRUE(RenderTarget({1, 1}, colors::Black).draw(stage().scene()));
  stage().close();
  startDisplay();
  ASSERT_TRUE(stage().open({.title = "Probe", .size = {400, 200}}));
  ASSERT_TRUE(runUntil([] { return std::system("xdotool search --name Probe > /dev/null") == 0; }));
  std::optional<Vec2> touched;
  Scene* scene = make<Scene>();
  scene->listenToTouches(
      {.began = [](const Touch&) { return true; }, .ended = [&](const Touch& touch) { touched = touch.location; }});
  bool wentBack = false;
  scene->listenToBackKey([&] { wentBack = true; });
  stage().replaceScene(scene);

  sendToWindow("windowsize 200 300 windowfocus");
  EXPECT_TRUE(runUntil([] { return stage().window()->viewport() == Rect(0, 100, 200, 100); }));
  sendToWindow("mousemove --window %1 50 125 click 1 key Escape");
  EXPECT_TRUE(runUntil([&] { return touched && wentBack; }));
  EXPECT_EQ(touched, Vec2(100, 150));

  input().setFocus(this);
  setClipboardText("够级");
  stage().window()->readEvents();
  EXPECT_EQ(std::system("xdotool key a 7 ctrl+v"), 0);
  EXPECT_TRUE(runUntil([&] { return typed == "a7够级"; })) << typed;
  input().setFocus(nullptr);

  // A window manager marks a minimised window hidden, and maps it again to restore it.
  ASSERT_EQ(std::system("xprop -name Probe -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN"), 0);
  EXPECT_TRUE(runUntil([] { return stage().isInBackground(); }));
  sendToWindow("windowunmap --sync windowmap --sync");
  EXPECT_TRUE(runUntil([] { return !stage().isInBackground(); }));

  raise(SIGTERM);
  stage().run();
  stage().close();
}

// The pixels that the X server holds of the stage's window, once it can be seen, in the order of an Image's.
std::optional<Image> windowPixels() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) return std::nullopt;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || attributes.map_state != IsViewable)
    return std::nullopt;
  XImage* shown = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!shown) return std::nullopt;
  Image image(attributes.width, attributes.height);
  for (int row = 0; row < attributes.height; ++row) {
    for (int column = 0; column < attributes.width; ++column) {
      const unsigned long pixel = XGetPixel(shown, column, row);
      image.at(column, row) = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                               static_cast<uint8_t>(pixel)};
    }
  }
  XDestroyImage(shown);
  return image;
}

size_t differingPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return std::numeric_limits<size_t>::max();
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    differing += a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b;
  }
  return differing;
}

// On a software rasteriser a change is put on the window alone, rather than the whole surface shown; what the window
// then shows is still the whole picture, also after it was hidden and shown again.
TEST_F(WindowTest, ASoftwareRasterisersWindowGetsOnlyWhatChangedAndAllOfItWhenExposed) {
  startDisplay();
  constexpr Size WindowSize(400, 200);
  ASSERT_TRUE(stage().open({.title = "Probe", .size = WindowSize}));
  if (!drawsInSoftware()) GTEST_SKIP() << "not a software rasteriser";
  Scene* scene = make<Scene>();
  ColorLayer* backdrop = add(scene, make<ColorLayer>(Color{20, 110, 90})).get();
  Sprite* red = add(scene, make<Sprite>(make<SpriteFrame>(make<Texture>(Image(30, 30, colors::Red))))).at(40, 40);
  add(scene, label("够级", 20)).at(300, 150);
  stage().replaceScene(scene);

  // Frames as the stage's own loop draws them.
  const auto showsItAll = [] {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
      stage().window()->readEvents();
      stage().step();
      stage().drawChanges();
      const std::optional<Image> shown = windowPixels();
      if (shown && differingPixels(*shown, *renderer().keptPicture()) == 0) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  };
  ASSERT_TRUE(showsItAll());

  red->setPosition({300, 60});
  stage().step();
  ASSERT_TRUE(stage().drawChanges());
  const double whole = WindowSize.width * WindowSize.height;
  EXPECT_GT(renderer().stats().shown, 0);
  EXPECT_LT(renderer().stats().shown, whole / 8);
  EXPECT_EQ(differingPixels(*windowPixels(), *renderer().keptPicture()), 0u);

  // A change all over it is drawn whole, and put there whole.
  backdrop->setColor({90, 20, 110});
  stage().step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().shown, whole);
  EXPECT_EQ(differingPixels(*windowPixels(), *renderer().keptPicture()), 0u);

  sendToWindow("windowunmap --sync windowmap --sync");
  red->setPosition({200, 100});
  EXPECT_TRUE(showsItAll());
  stage().close();
}

// A change put on the window is handed to the X server without waiting for it to be shown: a server that is slow to
// take it holds up a later frame only as that one's pixels are written over some that the server may not have read,
// and what the window shows in the end is what was drawn.
TEST_F(WindowTest, AChangePutOnTheWindowDoesNotWaitForTheServerToShowIt) {
  startDisplay();
  ASSERT_TRUE(stage().open({.title = "Probe", .size = {400, 200}}));
  if (!drawsInSoftware()) GTEST_SKIP() << "not a software rasteriser";
  Scene* scene = make<Scene>();
  ColorLayer* backdrop = add(scene, make<ColorLayer>(Color{20, 110, 90})).get();
  Sprite* red = add(scene, make<Sprite>(make<SpriteFrame>(make<Texture>(Image(30, 30, colors::Red))))).at(40, 40);
  Sprite* blue = add(scene, make<Sprite>(make<SpriteFrame>(make<Texture>(Image(20, 40, colors::Blue))))).at(300, 120);
  stage().replaceScene(scene);
  ASSERT_TRUE(runUntil([] {
    const std::optional<Image> shown = windowPixels();
    return shown && differingPixels(*shown, *renderer().keptPicture()) == 0;
  }));

  constexpr auto Paused = 2s;
  pauseDisplay();
  std::thread resuming([this, Paused] {
    std::this_thread::sleep_for(Paused);
    resumeDisplay();
  });
  const auto paused = std::chrono::steady_clock::now();
  red->setPosition({120, 60});
  stage().step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_LT(std::chrono::steady_clock::now() - paused, Paused / 2);
  // Elsewhere: its pixels take the room after the last frame's, so this frame does not wait either.
  blue->setPosition({250, 30});
  stage().step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_LT(std::chrono::steady_clock::now() - paused, Paused / 2);
  // All of it, which takes the whole room, over pixels that the server has not read yet.
  backdrop->setColor({90, 20, 110});
  stage().step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_GE(std::chrono::steady_clock::now() - paused, Paused);
  resuming.join();
  EXPECT_EQ(differingPixels(*windowPixels(), *renderer().keptPicture()), 0u);
  stage().close();
}

// The drawing states that a window's first frame begins to prepare in the frames after it are not prepared in those of
// a stage opened after the window closes, whose loop each of their calls would wake.
TEST_F(WindowTest, PreparingTheDrawingStatesEndsWithTheWindow) {
  startDisplay();
  ASSERT_TRUE(stage().open({.title = "Probe", .size = {200, 100}}));
  stage().replaceScene(make<Scene>());
  stage().step();
  stage().draw();
  ASSERT_TRUE(scheduler().hasPosted());
  stage().close();
  stopDisplay();
  ASSERT_TRUE(stage().open({.size = {200, 100}, .offscreen = true}));
  renderer().setSurfaceKeepsPicture(false);
  stage().replaceScene(make<Scene>());
  int framesWithCalls = 0;
  for (int frame = 0; frame < 120; ++frame) {
    stage().step();
    stage().draw();
    framesWithCalls += scheduler().hasPosted();
  }
  EXPECT_EQ(framesWithCalls, 0);
  stage().close();
}

// The room for the window's pixels has its memory by the time the first frame is put there: finding and clearing its
// pages as the frame is written took that frame several milliseconds.
TEST_F(WindowTest, TheCopiersRoomForTheWholeWindowHasItsMemoryBeforeTheFirstFrame) {
  startDisplay();
  constexpr int Width = 400;
  constexpr int Height = 200;
  struct PlainWindow {
    PlainWindow() {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window = SDL_CreateWindow("Probe", 0, 0, Width, Height, 0);
    }
    ~PlainWindow() {
      if (window) SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_Window* window = nullptr;
  } plain;
  ASSERT_NE(plain.window, nullptr) << SDL_GetError();
  const std::unique_ptr<WindowCopier> copier = WindowCopier::open(plain.window);
  ASSERT_NE(copier, nullptr);
  uint32_t* room = copier->room(Width * Height);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(room) / page * page;
  const uintptr_t end = reinterpret_cast<uintptr_t>(room + Width * Height);
  std::vector<unsigned char> resident((end - first + page - 1) / page);
  ASSERT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
  EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char held) { return !(held & 1); }), 0)
      << "of " << resident.size() << " pages";
}

// Each drawing wakes all the rasteriser's threads, however little it draws.
TEST_F(WindowTest, TheSoftwareRasteriserDrawsWithAFewThreads) {
  startDisplay();
  unsetenv("LP_NUM_THREADS");
  ASSERT_TRUE(stage().open({.title = "Probe", .size = {200, 100}}));
  if (!drawsInSoftware()) GTEST_SKIP() << "not a software rasteriser";
  int rasterising = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream name(thread.path() / "comm");
    std::string line;
    rasterising += std::getline(name, line) && line.starts_with("llvmpipe");
  }
  EXPECT_GE(rasterising, 1);
  EXPECT_LE(rasterising, 2);
  stage().close();
}

// The renderer's own pictures lie in memory as the window system shows them, blue first, where OpenGL draws into such
// a picture, as Mesa does: their pixels are then read for the window as they are, with no channel moved.
TEST_F(WindowTest, APictureOfTheRenderersOwnLaysOutItsPixelsAsTheWindowShowsThem) {
  startDisplay();
  ASSERT_TRUE(stage().open({.title = "Probe", .size = {200, 100}}));
  if (!drawsInSoftware()) GTEST_SKIP() << "not a software rasteriser";
  {
    const Framebuffer target(4, 4);
    ASSERT_TRUE(target.isUsable());
    constexpr unsigned Bgra = 0x80E1;  // GL_BGRA_EXT
    EXPECT_EQ(target.pixelFormat(), Bgra);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    uint32_t pixel = 0;
    glReadPixels(1, 1, 1, 1, target.pixelFormat(), GL_UNSIGNED_BYTE, &pixel);
    EXPECT_EQ(pixel, 0xFFFF0000u);
    EXPECT_EQ(target.read().at(1, 1), colors::Red);
  }
  stage().close();
}

TEST_F(WindowTest, WithoutADisplayOpeningFailsWithOneLine) {
  const int before = log::errorCount();
  EXPECT_FALSE(stage().open({}));
  EXPECT_EQ(log::errorCount(), before + 1);
}

}  // namespace

#include "Engine/scene/Window.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Engine/core/Log.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/scene/Scene.h"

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
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_;
};

class WindowTest : public testing::Test, public TextReceiver {
 protected:
  WindowTest() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "XMODIFIERS"})
      unsetenv(name);
  }

  static void sendToWindow(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool search --sync --name Probe " + commands).c_str()), 0);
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
};

TEST_F(WindowTest, TakesRealInputIsResizedMinimisedAndRestoredAndClosesCleanly) {
  // An offscreen stage before it, as in a test of the same process, leaves neither its driver nor its signals.
  ASSERT_TRUE(stage().open({.size = {40, 20}, .offscreen = true}));
  stage().replaceScene(make<Scene>());
  stage().step();
  EXPECT_TRUE(RenderTarget({1, 1}, colors::Black).draw(stage().scene()));
  stage().close();
  const VirtualDisplay display;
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

TEST_F(WindowTest, WithoutADisplayOpeningFailsWithOneLine) {
  const int before = log::errorCount();
  EXPECT_FALSE(stage().open({}));
  EXPECT_EQ(log::errorCount(), before + 1);
}

}  // namespace

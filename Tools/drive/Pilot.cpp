#include "Tools/drive/Pilot.h"

#include <iostream>
#include <string>

#include <unistd.h>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Store.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Channel.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"

using namespace engine;

namespace drive {
namespace {

// Looking through the scene costs more than stepping it.
constexpr int FramesBetweenLooks = 3;
constexpr int FramesOfAPress = 2;
constexpr int FramesOfADrag = 12;
constexpr float SettlingSeconds = 5;
constexpr float RestingDistance = 0.5f;
// Past that, a frame goes on without the pictures that the readers are still reading.
constexpr std::chrono::seconds MostWaitForReaders(10);

int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / clock::FrameSeconds)); }

// A script from standard input has no name of its own: its shot is named after the drive that read it, the parent of
// this process, so that runs side by side keep theirs.
std::filesystem::path failureShotOf(const std::string& script) {
  const std::string name =
      script.empty() ? "stdin-" + std::to_string(getppid()) : std::filesystem::path(script).stem().string();
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "failures" / (name + ".png");
}

}  // namespace

Pilot::Pilot(const Options& options) : options_(options), session_(options.launch), chance_(options.seed) {
  clock::simulate(options.clockMillis);
  random::seed(options.seed);
  // As the stage's loop does; each wait for the network hands the held requests over.
  http().holdRequestsOfThisThread();
  log::setObserver(
      [this](log::Level level, const std::string& line) { noteLogLine(level == log::Level::Error, line); });
}

Pilot::~Pilot() { log::setObserver(nullptr); }

bool Pilot::serve() {
  Channel director(options_.channel);
  bool started = false;
  sceneChanges_.time([&] { started = session_.start(); });
  if (!started) return false;
  server_.connect(session_.dataFolder());
  try {
    step();
    for (;;) {
      checkLog();
      std::cout.flush();
      // What the step saved is in the file before the director may kill the application.
      store().waitForWrites();
      director.send(std::to_string(clock::nowMillis()));
      const std::optional<std::string> line = director.receive();
      if (!line) return true;
      perform(*this, Step::parse({}, *line));
    }
  } catch (const Failure& failure) {
    report(failure.what());
    return false;
  }
}

void Pilot::step(int frames) {
  for (int i = 0; i < frames; ++i) stepWith({});
}

// Following the window, the network comes first, as what the last frame sent is answered between frames, and then the
// input, which the stage's loop reads as it wakes, right before it steps: what the input sends is answered in a frame
// after its own, as in a player's window. Otherwise the input comes first, and what it sends is answered in its own
// frame, as by a network that answers at once, which the journeys are written for.
void Pilot::stepWith(const std::function<void()>& input) {
  if (followed_) {
    waitForNetwork();
    std::optional<FrameTiming> timing;
    sceneChanges_.time([&] { timing = timeFrame(true, input); });
    if (!timing) throw Failure("cannot draw");
    followed_->frames.push_back(*timing);
    sceneChanges_.endFrame(timing->drew ? timing->totalSeconds - timing->stepSeconds : 0);
  } else {
    if (input) sceneChanges_.time(input);
    waitForNetwork();
    sceneChanges_.time([] { stage().step(); });
    sceneChanges_.endFrame();
    stage().endFrame();
  }
  checkLog();
}

void Pilot::followWindow() { followed_ = Followed{.context = renderer().context()}; }

void Pilot::stopFollowing() { followed_.reset(); }

bool Pilot::followsWindow() const { return followed_ && followed_->context == renderer().context(); }

std::vector<FrameTiming> Pilot::takeFollowedFrames() {
  return followed_ ? std::exchange(followed_->frames, {}) : std::vector<FrameTiming>{};
}

void Pilot::wait(float seconds) { step(framesIn(seconds)); }

void Pilot::waitUntil(const std::function<bool()>& condition, const std::string& complaint, float seconds) {
  for (int framesLeft = framesIn(seconds); !condition(); framesLeft -= FramesBetweenLooks) {
    if (framesLeft <= 0) throw Failure(complaint);
    step(FramesBetweenLooks);
  }
}

// The saves of a frame are in the file before the next frame, as a cut transfer may kill the application meanwhile.
void Pilot::waitForNetwork() {
  // What the last frame sends reaches the server before the server's next step, as it would with no frame left open.
  stage().endFrame();
  store().waitForWrites();
  http().waitForTransfers();
  // The pictures read ahead are read by the next frame, as a quick reader would have read them, so that which frame
  // takes them is the same in every run.
  Texture::waitForReadingAhead(MostWaitForReaders);
  server_.stepFrame();
}

void Pilot::tap(const std::string& target) {
  std::optional<inspection::Aim> aim;
  int settlingFrames = 0;
  const auto isReady = [&] {
    const std::optional<inspection::Aim> before = std::exchange(aim, inspection::aimAt(target));
    if (!aim || !before) return false;
    settlingFrames += FramesBetweenLooks;
    const bool isResting = aim->point.distanceTo(before->point) < RestingDistance;
    return (aim->isClear && isResting) || settlingFrames >= framesIn(SettlingSeconds);
  };
  waitUntil(isReady, "nothing shows " + target);
  tap(aim->point);
}

void Pilot::tap(Vec2 point) {
  stepWith([&] { input().touchDown(point); });
  step(FramesOfAPress - 1);
  stepWith([&] { input().touchUp(point); });
}

void Pilot::drag(Vec2 from, Vec2 to) {
  stepWith([&] { input().touchDown(from); });
  for (int frame = 1; frame <= FramesOfADrag; ++frame) {
    stepWith([&] { input().touchMove(from + (to - from) * frame / FramesOfADrag); });
  }
  stepWith([&] { input().touchUp(to); });
}

void Pilot::press(Key key) {
  stepWith([&] { input().keyDown(key); });
  step(FramesOfAPress - 1);
  stepWith([&] { input().keyUp(key); });
}

void Pilot::deliver(const std::function<void()>& input) { stepWith(input); }

void Pilot::noteLogLine(bool isError, const std::string& line) {
  const std::lock_guard lock(logMutex_);
  if (isError && firstError_.empty()) firstError_ = line;
  recentLog_[nextLogLine_] = line;
  nextLogLine_ = (nextLogLine_ + 1) % RecentLogLines;
}

void Pilot::checkLog() {
  const std::lock_guard lock(logMutex_);
  if (!firstError_.empty()) throw Failure("an error was logged: " + firstError_);
}

void Pilot::report(const std::string& failure) {
  std::cout.flush();
  std::cerr << "On the screen:\n" << inspection::dump() << "The end of the log:\n";
  {
    const std::lock_guard lock(logMutex_);
    for (size_t i = 0; i < RecentLogLines; ++i) {
      const std::string& line = recentLog_[(nextLogLine_ + i) % RecentLogLines];
      if (!line.empty()) std::cerr << "  " << line << '\n';
    }
  }
  const std::filesystem::path shot = failureShotOf(options_.script);
  files::makeFolder(shot.parent_path());
  if (stage().screenshot().save(shot)) std::cerr << "Screenshot: " << shot.string() << '\n';
  std::cerr << "Failed: " << failure << '\n';
}

}  // namespace drive

#include "Engine/scene/Stage.h"

#include <chrono>
#include <optional>

#include "Engine/action/Action.h"
#include "Engine/audio/Audio.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Store.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SystemFont.h"
#include "Engine/render/Texture.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Application.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/LettingGo.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SpriteFrame.h"
#include "Engine/scene/Window.h"

namespace engine {
namespace {

constexpr int LoopFrames = 60 / Stage::LoopsPerSecond;
static_assert(LoopFrames * Stage::LoopsPerSecond == 60);
// After an input or window event, or a change that a call made in every frame showed, the next frames are stepped on
// time, as more of the same is likely.
constexpr int HeldFrames = 30;
// Even with nothing due, the stage looks around now and then.
constexpr int MostRestingFrames = 60;
// Pictures that no screen shows are let go of once they have gone unshown so long: a screen that closes and opens
// again, or one that takes another's place over a few frames, finds them still there. They are looked for about so
// often, in frames that are stepped anyway.
constexpr int64_t UnshownPictureMillis = 5000;
constexpr int64_t UnshownPictureLookMillis = 1000;

// Tells how many frames are due, so that the game runs at 60 Hz whatever the display's rate.
class FramePacer {
 public:
  // Waits for the next frame, or for so many frames unless an event comes first.
  int waitForFrames(Window& window, int restingFrames) {
    // The frame waited for: the last of those rested through, all of which are then due, unless an event comes first.
    Clock::time_point awaited = due_;
    if (restingFrames > 1) {
      const auto last = due_ + (restingFrames - 1) * Frame;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(last - Slack - Clock::now());
      const Window::Waking waking =
          left.count() <= 0 ? Window::Waking::TimedOut : window.waitForEvent(static_cast<int>(left.count()));
      if (waking == Window::Waking::TimedOut) awaited = last;
      if (waking == Window::Waking::Event) eventInFrame_ = clock::frameCount();
    }
    std::this_thread::sleep_until(awaited - Slack);
    const Clock::time_point now = Clock::now();
    const int frames = 1 + static_cast<int>((awaited - due_) / Frame) +
                       static_cast<int>(std::max(now - awaited - Slack, Clock::duration::zero()) / Frame);
    // The frames rested through are stepped now. After a long stall the game goes on from where it stood rather
    // than racing to catch up.
    const int most = std::max(restingFrames, 1) + MaxCatchUp;
    due_ = frames > most ? now + Frame : due_ + frames * Frame;
    return std::min(frames, most);
  }

  // After an event, the next frames are stepped on time, as more is likely to follow, such as the rest of a drag. A
  // wake from another thread is not followed so: what it hands over that takes more frames than one, as a queue that
  // the frames take one item at a time, asks for each of them (Scheduler::askForNextFrame).
  bool holdsAfterEvent() const { return eventInFrame_ && clock::frameCount() - *eventInFrame_ < HeldFrames; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto Frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(clock::FrameSeconds));
  // Keeps the jitter of a 60 Hz display from turning into doubled frames.
  static constexpr auto Slack = Frame / 4;
  static constexpr int MaxCatchUp = 6;

  Clock::time_point due_ = Clock::now();
  std::optional<uint64_t> eventInFrame_;
};

// Tells the log once a minute how often the loop woke, stepped and drew: a still screen should do little of each.
class LoopReport {
 public:
  explicit LoopReport(const Stage& stage) : stage_(stage) { restart(); }

  void count() {
    const double seconds = clock::steadySeconds() - since_;
    if (seconds < PeriodSeconds) return;
    const uint64_t drawn = stage_.framesDrawn() - drawn_;
    log::info("In %.1f s the stage woke %llu times, stepped %llu frames and drew %llu: %.1f a second", seconds,
              static_cast<unsigned long long>(stage_.wakes() - wakes_),
              static_cast<unsigned long long>(clock::frameCount() - stepped_), static_cast<unsigned long long>(drawn),
              static_cast<double>(drawn) / seconds);
    restart();
  }

 private:
  static constexpr double PeriodSeconds = 60;

  void restart() {
    since_ = clock::steadySeconds();
    stepped_ = clock::frameCount();
    drawn_ = stage_.framesDrawn();
    wakes_ = stage_.wakes();
  }

  const Stage& stage_;
  double since_ = 0;
  uint64_t stepped_ = 0;
  uint64_t drawn_ = 0;
  uint64_t wakes_ = 0;
};

}  // namespace

uint64_t Stage::loopBeat() { return clock::frameCount() / LoopFrames; }

Stage::Stage() = default;
Stage::~Stage() = default;

bool Stage::open(const StageOptions& options) {
  options_ = options;
  paused_ = inBackground_ = quitting_ = false;
  // The frames' lines go to the writer together once each frame is drawn.
  log::holdLinesOfThisThread();
  store().holdWakesOfThisThread();
  Texture::setFrameDraws([this] { return drawsThisFrame(); });
  scheduler().countChangesWith(&changes::outsideLoops);
  textures().setMakingRoom(
      [this] { afterFrame([] { textures().dropUnused(sheets().idleReferences(), UnshownPictureMillis); }); });
  lacksFont_ = false;
  if (options.offscreen) return true;
  // The font is opened once the first frame, the splash's pictures, has been shown: opened while the window opens, it
  // took the processor from that frame.
  scheduler().post([this] {
    afterFrame([this] {
      if (!systemFont().load()) {
        lacksFont_ = true;
        quit();
      }
    });
  });
  return prepareToDraw();
}

void Stage::close() {
  // What the last frame left for its end is done, as that end would have done it, rather than by a stage opened later.
  endFrame();
  endScene();
  if (nextScene_) std::exchange(nextScene_, nullptr)->onCleanUp();
  destroyWhatWasLetGo();
  drainAutoreleasePool();
  http().stopHolding();
  store().stopHolding();
  audio::shutDown();
  sheets().clear();
  textures().clear();
  window_.reset();
  display_.reset();
  application_ = nullptr;
}

bool Stage::launch(Application& application) {
  application_ = &application;
  // Those sent as the application launches wait for the first frame: the web's library and its two dozen libraries,
  // loaded as the first goes out, would otherwise be loaded while the window opens, holding up every other thread that
  // loads a library or binds a function meanwhile.
  http().holdRequestsOfThisThread();
  return application.onLaunch();
}

bool Stage::run() {
  FramePacer pacer;
  LoopReport report(*this);
  scheduler().setWaker(&Window::wake);
  while (!quitting_ && prepareToDraw()) {
    const int frames = pacer.waitForFrames(*window_, pacer.holdsAfterEvent() ? 1 : framesToRest());
    window_->readEvents();
    for (int i = 0; i < frames && !quitting_; ++i) step();
    if (!inBackground_) drawChanges();
    endFrame();
    ++wakes_;
    report.count();
  }
  scheduler().setWaker(nullptr);
  return !lacksFont_;
}

int Stage::framesToRest() const {
  const uint64_t frame = clock::frameCount();
  const changes::Noted noted = changes::peek();
  if (noted == changes::Noted::Anything || frame - movedInFrame_ < HeldFrames || scheduler().hasPosted() ||
      Texture::isReadingSharperPictures() || nextScene_) {
    return 1;
  }
  if (paused_) return MostRestingFrames;
  if (scheduler().isNextFrameAskedFor()) return 1;
  const ActionRunner::Need actionsNeed = actions().need();
  // What changes only where an opaque screen hides it, as the hall's carousel turning under a dialog, need not be
  // stepped frame by frame: once it shows, the next drawing says so.
  const bool unseen = changes::lastWereUnseen();
  // Nor is one whose only sign on the screen is that the loops, drawn with it, took their next poses: as the hall's
  // carousel turning under a board whose lamps blink, drawn frame by frame it would have the lamps blink at its rate.
  const bool movementsUnseen = unseen || changes::lastMovementsWereUnseen();
  const auto framesIn = [](double seconds) { return static_cast<int>(seconds / clock::FrameSeconds + 1e-3); };
  int frames = MostRestingFrames;
  // An action that takes a new pose only so often, as a quick slide, is stepped through the frames up to its next pose
  // in one wake.
  if (actionsNeed == ActionRunner::Need::EveryFrame && !movementsUnseen) {
    frames = std::min(frames, framesIn(actions().secondsToNextPose()));
    if (frames <= 1) return 1;
  }
  const Scheduler::Due due = scheduler().due();
  if (due.soonestSeconds) frames = std::min(frames, framesIn(*due.soonestSeconds));
  // Calls made in every frame that change nothing, and endless loops, are stepped in bursts, on the beat on which the
  // loops are drawn, however long ago something was last drawn; loops that only change what an opaque screen hides,
  // at the most that the stage rests, and movements there on the beat.
  const bool onBeat =
      loopsHidden_ ? actionsNeed == ActionRunner::Need::EveryFrame
                   : due.everyFrame || actionsNeed != ActionRunner::Need::Nothing || noted == changes::Noted::Loop;
  if (onBeat) {
    const auto sinceLooked = static_cast<int>((frame - lookedInFrame_) % LoopFrames);
    frames = std::min(frames, LoopFrames - sinceLooked);
  }
  return std::max(frames, 1);
}

void Stage::replaceScene(Scene* scene) {
  if (nextScene_ && nextScene_ != scene) nextScene_->onCleanUp();
  nextScene_ = scene;
}

void Stage::setInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) input().cancelTouch();
  if (!application_) return;
  if (inBackground) {
    application_->onEnterBackground();
  } else {
    application_->onEnterForeground();
  }
}

void Stage::step() {
  runAfterFrame();
  stepping_ = true;
  clock::advanceFrame(clock::FrameSeconds);
  if (!paused_) {
    actions().step(clock::FrameSeconds);
    scheduler().runTimers(clock::FrameSeconds);
  }
  scheduler().runPosted();
  textures().takeHandedOver();
  const bool switches = nextScene_;
  if (switches) switchScene();
  drainAutoreleasePool();
  if (switches) renderer().forgetCollected();
  const int64_t now = clock::nowMillis();
  if (switches || now - droppedAtMillis_ >= UnshownPictureLookMillis) {
    droppedAtMillis_ = now;
    // Letting go of a picture frees its memory in OpenGL, which takes a software rasteriser a while: the look for
    // those unused a while waits until the frame is shown, as nothing on it waits for that.
    if (switches) {
      textures().dropUnused(sheets().idleReferences());
    } else {
      afterFrame([] { textures().dropUnused(sheets().idleReferences(), UnshownPictureMillis); });
    }
  }
  stepping_ = false;
}

void Stage::afterFrame(std::function<void()> call) {
  if (!stepping_) return call();
  afterFrame_.push_back(std::move(call));
}

// The calls first, so that their log lines, web requests and saves go with the frame's own.
void Stage::endFrame() {
  runAfterFrame();
  log::handOver();
  http().handOver();
  store().handOver();
}

void Stage::runAfterFrame() {
  if (afterFrame_.empty()) return;
  for (const std::function<void()>& call : std::exchange(afterFrame_, {})) call();
}

void Stage::switchScene() {
  endScene();
  scene_ = std::exchange(nextScene_, nullptr);
  if (scene_) scene_->enter();
}

void Stage::endScene() {
  if (!scene_) return;
  input().cancelTouch();
  scene_->exit();
  scene_->onCleanUp();
  // The old screen's objects must be gone, with their event listeners, before the new screen sends events.
  scene_.reset();
  destroyWhatWasLetGo();
  drainAutoreleasePool();
}

void Stage::draw() {
  if (!prepareToDraw()) return;
  changes::take();
  scheduler().takeChangeInEveryFrame();
  lookedInFrame_ = clock::frameCount();
  window_->draw(scene_);
  window_->present();
  ++framesDrawn_;
}

bool Stage::drawsThisFrame() const {
  const changes::Noted noted = changes::peek();
  return noted == changes::Noted::Anything ||
         (noted == changes::Noted::Loop && clock::frameCount() - lookedInFrame_ >= LoopFrames) ||
         Texture::isReadingSharperPictures();
}

bool Stage::drawChanges() {
  if (!prepareToDraw()) return false;
  const uint64_t frame = clock::frameCount();
  const changes::Noted noted = changes::peek();
  const bool exposed = window_->takeExposure();
  const bool looks = drawsThisFrame();
  const bool loopsDue = frame - lookedInFrame_ >= LoopFrames;
  // What only an action, a timer of its own time, a posted call or input changed needs no following: the action steps
  // every frame while it runs, and the others wake the stage when they come again.
  const bool carriedOn = looks && scheduler().takeChangeInEveryFrame();
  const bool drew = looks && (changes::take(), lookedInFrame_ = frame, window_->drawChanges(scene_));
  // Whether the loops change only what a screen hides is known from a drawing on their beat: one between, made for a
  // movement, that shows nothing may have found them between two poses.
  if (looks && (loopsDue || !changes::lastWereUnseen())) loopsHidden_ = changes::lastWereUnseen();
  // Only a change that a call made in every frame showed outside the loops is followed frame by frame: not one under a
  // screen.
  if (drew && carriedOn && noted == changes::Noted::Anything && changes::lastMovementsShowed()) movedInFrame_ = frame;
  if (drew || exposed) window_->present();
  if (drew) ++framesDrawn_;
  if (!looks) {
    renderer().prepareWhileIdle();
    tidyWhileIdle();
  }
  return drew;
}

Image Stage::screenshot() {
  RenderTarget target(size(), colors::Black);
  target.draw(scene_);
  return target.image();
}

bool Stage::connectToDisplay(const StageOptions& options) {
  if (options.offscreen || display_ || window_) return true;
  display_ = Window::connect(options);
  return display_ != nullptr;
}

bool Stage::prepareToDraw() {
  if (window_) return true;
  std::unique_ptr<Window> window = display_ ? std::move(display_) : Window::connect(options_);
  if (!window || !window->openSurface()) return false;
  window_ = std::move(window);
  return true;
}

Stage& stage() { return immortal<Stage>(); }

}  // namespace engine

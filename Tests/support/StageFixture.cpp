/*
 * Runs the global stage by hand, frame by frame, so that a test decides how much simulated time
 * passes. The constructor opens the stage and runs a first frame; the destructor closes it and
 * turns the errors gathered in between into failures. Input helpers hand an event to input() and
 * then step, so a frame has run with it before they return.
 */
#include "Tests/support/StageFixture.h"

#include <limits>

#include "Engine/action/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int64_t StartMillis = 1'700'000'000'000;

// The pictures read ahead are read before each frame, so that the frame that takes them is the same in every run.
void stepOne() {
  Texture::waitForReadingAhead(std::chrono::seconds(30));
  stage().step();
}

}  // namespace

StageFixture::StageFixture(Size size) {
  // Set before the stage opens, so that errors from opening count too. It holds a pointer to this
  // object, so the destructor has to take it away.
  log::setObserver([this](log::Level level, const std::string& line) {
    if (level == log::Level::Error) errors_.push_back(line);
  });
  clock::simulate(StartMillis);
  random::seed(1);
  stage().open({.size = size, .offscreen = true});
  stage().replaceScene(make<Scene>());
  step();
}

StageFixture::~StageFixture() {
  // The observer goes only after this, so that errors logged while closing are reported as well.
  stage().close();
  log::setObserver(nullptr);
  for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;
}

void StageFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) stepOne();
}

int StageFixture::framesDrawnIn(int frames) {
  int drawn = 0;
  for (int i = 0; i < frames; ++i) {
    stepOne();
    drawn += stage().drawChanges();
  }
  return drawn;
}

int StageFixture::framesDrawingMoreThanAMovement(int frames) {
  constexpr float Side = 8;
  Node* square = make<Sprite>(make<SpriteFrame>(make<Texture>(Image(Side, Side, colors::Red))));
  scene()->addChild(square);
  square->setPosition({Side, Side});
  square->setZ(std::numeric_limits<int>::max());
  // Moves one unit a frame: 120 frames last 120 * FrameSeconds and cover 120 units.
  square->runAction(act::moveBy(static_cast<float>(frames) * clock::FrameSeconds, {static_cast<float>(frames), 0}));
  // The square's first appearance is drawn here, outside the count.
  stage().step();
  stage().drawChanges();
  // A step of a pixel redraws the square where it was and where it is.
  const double mostForTheSquare = 2 * (Side + 2) * (Side + 2) * renderer().pixelsPerUnit() * renderer().pixelsPerUnit();
  int more = 0;
  for (int i = 0; i < frames; ++i) {
    stepOne();
    // At one pixel a unit the bound is 2 * 10 * 10 = 200 pixels.
    more += stage().drawChanges() && renderer().stats().pixels > mostForTheSquare;
  }
  square->removeFromParent();
  stage().step();
  stage().drawChanges();
  return more;
}

void StageFixture::wait(float seconds) { step(static_cast<int>(std::lround(seconds / clock::FrameSeconds))); }

// With no frames the loop in drag is skipped, and its division with it.
void StageFixture::tap(Vec2 point) { drag(point, point, 0); }

void StageFixture::tap(const Node* node) {
  ASSERT_NE(node, nullptr);
  tap(node->worldBounds().center());
}

void StageFixture::tap(const std::string& target) {
  const std::optional<inspection::Aim> aim = inspection::aimAt(target);
  ASSERT_TRUE(aim) << "Nothing shows " << target << ":\n" << dump();
  tap(aim->point);
}

void StageFixture::drag(Vec2 from, Vec2 to, int frames) {
  input().touchDown(from);
  step();
  for (int frame = 1; frame <= frames; ++frame) {
    // With 10 frames a drag steps 12: the press, ten moves and the release.
    input().touchMove(from + (to - from) * frame / frames);
    step();
  }
  input().touchUp(to);
  step();
}

void StageFixture::press(Key key) {
  input().keyDown(key);
  step();
  input().keyUp(key);
  step();
}

void StageFixture::type(const std::string& text) {
  input().typeText(text);
  step();
}

Node* StageFixture::find(const std::string& target) const {
  const std::vector<inspection::Sight> matches = inspection::find(target);
  return matches.empty() ? nullptr : matches[0].node;
}

std::string StageFixture::dump() const { return inspection::dump(); }

Color StageFixture::pixel(int x, int y) {
  RenderTarget target({1, 1}, colors::Black);
  const Vec2 home = scene()->position();
  // Shifts the scene so that the point falls on the target's only pixel: for (300, 200) a scene at
  // the origin goes to (-300, -200).
  scene()->setPosition(home - Vec2(x, y));
  EXPECT_TRUE(target.draw(scene()));
  scene()->setPosition(home);
  return target.image().at(0, 0);
}

void StageFixture::screenshot(const std::string& path) { EXPECT_TRUE(stage().screenshot().save(path)) << path; }

std::vector<std::string> StageFixture::takeErrors() { return std::exchange(errors_, {}); }

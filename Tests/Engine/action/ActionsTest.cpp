#include "Engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

class Actions : public StageFixture {
 protected:
  Action* note(char mark) {
    return act::call([this, mark] { notes += mark; });
  }

  RefPtr<Node> node = show(group());
  std::string notes;
};

TEST_F(Actions, EndExactlyOnTheirTargets) {
  const Vec2 target(10.1f, -33.3f);
  for (Action* move : std::vector<RefPtr<Action>>{
           act::moveTo(0.31f, target), act::jumpTo(0.31f, target, 50, 3), act::expoOut(act::moveTo(0.31f, target)),
           act::bezierTo(0.31f, {{5, 500}, {300, 7}, target}), act::moveTo(0, target)}) {
    place(node).at(777.7f, 0.3f).rotation(350).opacity(255).scale(3);
    node->runAction(act::spawn(move, act::scaleTo(0.2f, 0.7f), act::fadeTo(0.1f, 13), act::rotateTo(0.25f, 15)));
    wait(0.4f);
    EXPECT_EQ(node->position(), target);
    EXPECT_EQ(node->scale(), 0.7f);
    EXPECT_EQ(node->opacity(), 13);
    EXPECT_EQ(node->rotation(), 15);
    EXPECT_EQ(node->actionCount(), 0);
  }
}

TEST_F(Actions, TwoMovesAddUp) {
  node->runAction(act::moveBy(1, {60, 0}));
  node->runAction(act::moveTo(0.5f, {0, 40}));
  wait(1);
  EXPECT_NEAR(node->x(), 60, 0.01);
  EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Actions, EasingsBendTime) {
  const std::pair<std::function<Action*(Action*)>, float> atAQuarter[] = {
      {act::sineIn, 7.61f},
      {act::sineOut, 38.27f},
      {act::quadInOut, 12.5f},
      {act::expoOut, 82.32f},
      {[](Action* move) { return act::easeIn(move, 0.5f); }, 50},
      {[](Action* move) { return act::easeIn(move, 0); }, 100}};
  for (const auto& [ease, x] : atAQuarter) {
    node->stopAllActions();
    node->setX(0);
    node->runAction(ease(act::moveTo(1, {100, 0})));
    step(15);
    EXPECT_NEAR(node->x(), x, 0.01);
  }
}

TEST_F(Actions, ComeBeforeATimerOfTheSameDuration) {
  node->scheduleOnce("timer", 0.3f, [this] { notes += 't'; });
  node->runAction(act::sequence(act::delay(0.1f), act::delay(0.2f), note('a')));
  step(17);
  EXPECT_EQ(notes, "");
  step();
  EXPECT_EQ(notes, "at");
}

TEST_F(Actions, RepeatWithoutLosingStepsOrTime) {
  Action* tick = act::sequence(note('.'), act::moveBy(0.005f, {1, 0}));
  node->runAction(act::sequence(act::repeat(tick, 5), nullptr, note('!'), act::forever(act::rotateBy(0.025f, 1))));
  step(3);
  EXPECT_EQ(notes, ".....!");
  EXPECT_NEAR(node->x(), 5, 0.001);
  wait(10);
  EXPECT_NEAR(node->rotation(), 401, 0.1);
}

TEST_F(Actions, AnEndlessCallComesOnceAFrame) {
  node->runAction(act::forever(note('.')));
  step(3);
  EXPECT_EQ(notes, "...");
}

// A decoration's loop changes the node only as the loops' beat turns, to where its own time stood at a whole beat,
// though the frames between are stepped and drawn for something else.
TEST_F(Actions, AnAmbientLoopTakesANewPoseOnlyOnTheBeat) {
  node->runAction(act::ambient(act::sequence(act::moveBy(1, {60, 0}), act::moveBy(1, {-60, 0}))));
  std::vector<float> poses;
  for (int frame = 0; frame < 150; ++frame) {
    step();
    if (poses.empty() || poses.back() != node->x()) poses.push_back(node->x());
  }
  // 2.5 s: a pose each beat, and the first.
  EXPECT_LE(poses.size(), 2.5 * Stage::LoopsPerSecond + 1);
  EXPECT_GE(poses.size(), 2.5 * Stage::LoopsPerSecond - 1);
  for (const float x : poses) EXPECT_NEAR(std::fmod(x, 60 * Stage::LoopBeatSeconds), 0, 0.01) << x;
  EXPECT_NEAR(std::ranges::max(poses), 60, 0.01);
}

// A movement posed at half the frame rate takes even steps, one every other frame, and ends on its target.
TEST_F(Actions, APosedMovementStepsEvenlyAtItsRateAndEndsOnItsTarget) {
  node->setX(0);
  node->runAction(act::posedAt(30, act::moveTo(0.3f, {90, 0})));
  std::vector<float> poses;
  for (int frame = 0; frame < 24; ++frame) {
    step();
    if (poses.empty() || poses.back() != node->x()) poses.push_back(node->x());
  }
  ASSERT_EQ(poses.size(), 10u);
  for (size_t i = 0; i < poses.size(); ++i) EXPECT_NEAR(poses[i], 10 * static_cast<float>(i), 0.01) << i;
  EXPECT_EQ(node->x(), 90);
  EXPECT_EQ(node->actionCount(), 0);
}

// The frames of a wait change nothing, so the stage need not step them before its end; what runs beside it or after it
// still poses in every frame.
TEST_F(Actions, TheNextPoseOfAWaitIsItsEnd) {
  const auto poseIn = [&](Action* action, float after) {
    node->stopAllActions();
    node->runAction(action);
    wait(after);
    return actions().secondsToNextPose();
  };
  const struct {
    const char* what;
    RefPtr<Action> action;
    float after, next;
  } cases[] = {
      {"a wait", act::sequence(act::delay(1), note('a')), 0.25f, 0.75f},
      {"a wait after a move", act::sequence(act::moveBy(0.25f, {5, 0}), act::delay(1), note('a')), 0.5f, 0.75f},
      {"a move after a wait", act::sequence(act::delay(0.5f), act::moveBy(1, {5, 0})), 0.75f, 0},
      {"a move beside a wait", act::spawn(act::delay(2), act::moveBy(1, {5, 0})), 0.5f, 0},
      {"a wait beside a move that ended", act::spawn(act::delay(2), act::moveBy(0.25f, {5, 0})), 0.5f, 1.5f},
      {"the fourth of five waits in a row", act::repeat(act::sequence(act::delay(0.5f), note('r')), 5), 1.75f, 0.25f},
      {"an eased wait, taken to move", act::sineIn(act::delay(1)), 0.25f, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(poseIn(c.action, c.after), c.next, 0.02) << c.what;
}

TEST_F(Actions, RemovalInsideACallStopsAllButTheInstantStepsBehindIt) {
  Node* parent = show(group());
  Node* child = add(parent, group());
  child->runAction(
      act::sequence(act::call([parent] { parent->removeFromParent(); }), note('a'), act::delay(0.001f), note('b')));
  child->runAction(note('c'));
  step(3);
  EXPECT_EQ(notes, "a");
}

TEST_F(Actions, WaitOffTheSceneAndDieWithTheirNode) {
  const RefPtr<Node> waiting = group();
  waiting->runAction(act::sequence(note('a'), act::delay(0.1f), note('b')));
  group()->runAction(note('x'));
  wait(1);
  show(waiting.get());
  step();
  waiting->removeFromParent(false);
  wait(1);
  EXPECT_EQ(notes, "a");
  show(waiting.get());
  wait(0.1f);
  EXPECT_EQ(notes, "ab");
}

// A window that moves a page it borrowed, one that outlives it, names itself the owner of that action: closing the
// window, or destroying it without a clean-up, ends the action, though the page had left the window before it (and
// its actions waited), and the page runs nothing more for it when it is shown again elsewhere.
TEST_F(Actions, EndWithTheOwnerThatTheyCallBackInto) {
  const RefPtr<Node> page = group();
  for (const bool cleanUp : {true, false}) {
    Node* window = show(group());
    window->addChild(page);
    page->removeFromParent();
    page->runAction(act::sequence(act::delay(0.1f), note('a'), act::moveBy(0.1f, {10, 0}), note('b')), window);
    page->runAction(act::sequence(act::delay(0.1f), note('c')));
    window->removeFromParent(cleanUp);
    wait(0.5f);
    show(page.get());
    wait(0.5f);
    EXPECT_EQ(notes, "c") << cleanUp;
    EXPECT_EQ(page->actionCount(), 0);
    page->removeFromParent();
    notes.clear();
  }
  Node* window = show(group());
  node->runAction(act::sequence(note('a'), act::delay(0.1f), note('b')), window);
  wait(0.5f);
  EXPECT_EQ(notes, "ab");
}

TEST_F(Actions, OneActionServesSeveralNodesAndStopsOnEach) {
  Node* other = show(group());
  Action* move = act::moveBy(1, {60, 0})->setTag(4);
  node->runAction(move);
  other->runAction(move);
  step(30);
  EXPECT_EQ(node->actionByTag(4), move);
  node->stopActionByTag(4);
  step(30);
  EXPECT_NEAR(node->x(), 30, 0.01);
  EXPECT_EQ(other->x(), 60);
}

// Each child flies from where it stands when the action begins, as its own move would; one that is taken elsewhere
// on the way stays where it was left.
TEST_F(Actions, AHolderMovesEachChildToItsOwnPoint) {
  Node* first = add(node, group()).at(10, 10);
  Node* second = add(node, group()).at(-5, 0);
  Node* leaving = add(node, group());
  Node* alone = add(node, group()).at(10, 10);
  node->runAction(act::moveEachTo(0.5f, {{first, {110, 10}}, {second, {-5, 30}}, {leaving, {100, 100}}}));
  alone->runAction(act::moveTo(0.5f, {110, 10}));
  second->setY(-30);
  step(15);
  EXPECT_EQ(first->position(), alone->position());
  EXPECT_EQ(second->position(), Vec2(-5, 0));
  const RefPtr<Node> left = leaving;
  leaving->removeFromParent();
  const Vec2 leftAt = left->position();
  wait(1);
  EXPECT_EQ(first->position(), Vec2(110, 10));
  EXPECT_EQ(second->position(), Vec2(-5, 30));
  EXPECT_EQ(left->position(), leftAt);
  EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, FrameAnimationsKeepOrRestoreThePicture) {
  auto* texture = make<Texture>("", Size(8, 8), 1, "sheet");
  const auto frame = [&](const char* name) { return make<SpriteFrame>(texture, Rect(0, 0, 4, 4), name); };
  const std::vector film{frame("1"), frame("2")};
  Sprite* keeps = add(scene(), make<Sprite>(frame("0"))).run(act::animate(film, 0.1f));
  Sprite* restores = add(scene(), make<Sprite>(frame("0"))).run(act::animate(film, 0.1f, act::AfterFrames::Restore));
  step();
  EXPECT_EQ(restores->frame()->name(), "1");
  wait(0.2f);
  EXPECT_EQ(keeps->frame()->name(), "2");
  EXPECT_EQ(restores->frame()->name(), "0");
}

}  // namespace

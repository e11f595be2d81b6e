/*
 * Checks how nodes enter and leave the scene, how long they live, when their actions and timers
 * run, and how they are ordered and placed. Witness nodes write "+", "-" and "~" with their names
 * into a shared trace as they enter, exit and are destroyed, and notes made by callbacks go into
 * the same trace. Tests run frames by hand and compare the trace, often emptying it first of what
 * the setup wrote.
 */
#include <gmock/gmock.h>

#include "Engine/action/Actions.h"
#include "Engine/scene/Application.h"
#include "Engine/scene/Clipper.h"
#include "Engine/scene/Placing.h"
#include "Tests/support/StageFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// Writes its life into a trace, and runs a hook before the base's own step.
class Witness : public Node {
 public:
  Witness(Trace& trace, std::string name) : trace_(trace) { setName(std::move(name)); }
  ~Witness() override { trace_.push_back("~" + name()); }

  void onEnter() override {
    if (beforeEnter) beforeEnter();
    // The children enter within the base's step, so in the trace they stand before their parent.
    Node::onEnter();
    trace_.push_back("+" + name());
  }
  void onExit() override {
    if (beforeExit) beforeExit();
    Node::onExit();
    trace_.push_back("-" + name());
  }

  std::function<void()> beforeEnter;
  std::function<void()> beforeExit;

 private:
  Trace& trace_;
};

// A base of its own, listed before StageFixture, so that the trace is built before the stage and
// destroyed after it: witnesses that go with the stage still write into it.
struct Traced {
  Trace trace;
};

class NodeTest : protected Traced, public StageFixture {
 protected:
  Witness* witness(const char* name) { return make<Witness>(trace, name); }
  auto note(const char* what) {
    return [this, what] { trace.push_back(what); };
  }
  Trace takeTrace() { return std::exchange(trace, {}); }
  Scene* sceneWith(Node* child) {
    Scene* scene = make<Scene>();
    scene->addChild(child);
    return scene;
  }
};

// The work is asked for in the reverse of the order in which the frame must run it, so the order
// of asking cannot pass for the right one. Of the two scenes asked for, the later wins and the
// first never enters.
TEST_F(NodeTest, AFrameRunsActionsTimersPostedCallsAndThenTheSceneChange) {
  Node* old = show(witness("old"));
  takeTrace();
  stage().replaceScene(sceneWith(witness("overtaken")));
  stage().replaceScene(sceneWith(witness("new")));
  scheduler().post(note("posted"));
  old->scheduleOnce("timer", 0, note("timer"));
  old->runAction(act::call(note("action")));
  EXPECT_THAT(trace, IsEmpty());
  step();
  std::erase(trace, "~overtaken");
  EXPECT_THAT(trace, ElementsAre("action", "timer", "posted", "-old", "~old", "+new"));
}

TEST_F(NodeTest, APausedStageHoldsActionsAndTimersButNotInput) {
  scene()->scheduleOnce("timer", 0, note("timer"));
  scene()->runAction(act::call(note("action")));
  scene()->listenToBackKey(note("back"));
  stage().pause();
  press(Key::Back);
  EXPECT_THAT(takeTrace(), ElementsAre("back"));
  stage().resume();
  step();
  EXPECT_THAT(trace, ElementsAre("action", "timer"));
}

TEST_F(NodeTest, TheApplicationHearsEachChangeOfGroundOnce) {
  struct : Application {
    bool onLaunch() override { return true; }
    void onEnterBackground() override { heard += "b"; }
    void onEnterForeground() override { heard += "f"; }
    std::string heard;
  } application;
  stage().launch(application);
  for (const bool inBackground : {false, true, true, false}) stage().setInBackground(inBackground);
  EXPECT_EQ(application.heard, "bf");
}

TEST_F(NodeTest, WorkWaitsOffTheSceneAndEndsWithCleanUp) {
  const RefPtr node = group();
  int ticks = 0;
  node->schedule("tick", 0, [&](float) { ++ticks; });
  // One point a frame at 60 frames a second, so x equals the timer's ticks as long as both run and
  // stop together.
  node->runAction(act::moveBy(1, {60, 0}));
  const auto expectAfterThreeFrames = [&](int expected) {
    step(3);
    EXPECT_EQ(ticks, expected);
    EXPECT_NEAR(node->x(), expected, 0.01);
  };
  expectAfterThreeFrames(0);
  add(scene(), node).hidden();
  expectAfterThreeFrames(3);
  // Without clean-up the work only waits, and goes on from 3 to 6 once the node is back; the plain
  // removal further down ends it for good.
  node->removeFromParent(false);
  expectAfterThreeFrames(3);
  scene()->addChild(node);
  expectAfterThreeFrames(6);
  node->removeFromParent();
  scene()->addChild(node);
  expectAfterThreeFrames(6);
}

// Clean-up passes by the trees in which nothing ever ran, but reaches work wherever it began below the node removed.
TEST_F(NodeTest, CleanUpEndsWorkWhereverItBeganBelow) {
  enum class Began { BeforeJoining, OnTheScene, InAStencil, ElsewhereOnTheScene };
  for (const Began began : {Began::BeforeJoining, Began::OnTheScene, Began::InAStencil, Began::ElsewhereOnTheScene}) {
    SCOPED_TRACE(static_cast<int>(began));
    const RefPtr top = group();
    const RefPtr worker = group();
    int ticks = 0;
    const auto work = [&] {
      worker->schedule("tick", 0, [&](float) { ++ticks; });
      worker->runAction(act::moveBy(1, {60, 0}));
    };
    Node* middle = add(top.get(), group());
    switch (began) {
      case Began::BeforeJoining:
        work();
        add(middle, group())->addChild(worker);
        show(top.get());
        break;
      case Began::OnTheScene:
        add(middle, group())->addChild(worker);
        show(top.get());
        work();
        break;
      case Began::InAStencil: {
        Node* stencil = group();
        stencil->addChild(worker);
        // The stencil is handed to the clipper rather than added as a child, so clean-up has to go
        // into it as well.
        add(middle, make<Clipper>(stencil));
        show(top.get());
        work();
        break;
      }
      case Began::ElsewhereOnTheScene:
        show(top.get());
        show(group())->addChild(worker);
        work();
        // Moved without clean-up, the worker brings running work into a tree in which none was
        // begun.
        worker->removeFromParent(false);
        middle->addChild(worker);
        break;
    }
    step(3);
    const int ticked = ticks;
    EXPECT_GT(ticked, 0);
    top->removeFromParent();
    scene()->addChild(top);
    step(3);
    EXPECT_EQ(ticks, ticked);
    EXPECT_NEAR(worker->x(), ticked, 0.01);
    top->removeFromParent();
  }
}

TEST_F(NodeTest, ARetainedNodeMovesToTheNextSceneWithItsListeners) {
  const RefPtr kept = show(witness("kept"));
  kept->listenToBackKey(note("back"));
  kept->removeFromParent();
  press(Key::Back);
  stage().replaceScene(sceneWith(kept));
  step();
  press(Key::Back);
  stage().replaceScene(make<Scene>());
  step();
  EXPECT_THAT(trace, ElementsAre("+kept", "-kept", "+kept", "back", "-kept"));
  EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(NodeTest, ChildrenMayComeAndGoWhileTheirParentEntersOrExits) {
  Witness* parent = witness("parent");
  Witness* first = add(parent, witness("first"));
  Witness* doomed = add(parent, witness("doomed"));
  Witness* shy = add(parent, witness("shy"));
  // The parent is already entering, so late enters at once, before first has finished, and doomed
  // never enters.
  first->beforeEnter = [&] {
    doomed->removeFromParent();
    parent->addChild(witness("late"));
  };
  // The removal is asked for before shy has entered, yet the trace has its entry first and then
  // its exit.
  shy->beforeEnter = [&] { shy->removeFromParent(); };
  show(parent);
  EXPECT_THAT(takeTrace(), ElementsAre("+late", "+first", "+shy", "-shy", "+parent"));

  // Here late leaves from within the exit of first, which itself must not exit twice.
  first->beforeExit = [&] { parent->removeAllChildren(); };
  parent->removeFromParent();
  EXPECT_THAT(trace, ElementsAre("-late", "-first", "-parent"));
}

TEST_F(NodeTest, ANodeThatRemovesItsParentLivesToTheEndOfTheFrame) {
  Witness* parent = show(witness("parent"));
  // Removing the parent takes away the very node whose timer is running, and parent is still read
  // afterwards, so both must be kept until the callback is done. "~parent" comes first, as a
  // derived destructor's body runs before the base's.
  add(parent, witness("child"))->scheduleOnce("close", 0.1f, [this, parent] {
    parent->removeFromParent();
    trace.push_back("still " + parent->name());
  });
  takeTrace();
  wait(0.1f);
  EXPECT_THAT(trace, ElementsAre("-child", "-parent", "still parent", "~parent", "~child"));
}

TEST_F(NodeTest, APlacedNodeEntersTheSceneAfterItsSettings) {
  Witness* node = witness("node");
  Vec2 seen;
  node->beforeEnter = [&] { seen = node->position(); };
  // The scene's centre, (640, 360), moved by 10 across: the node enters only once the chain of
  // settings is done.
  add(scene(), node).centered(10, 0);
  EXPECT_EQ(seen, Vec2(650, 360));
}

TEST_F(NodeTest, DrawingOrderIsByZAndThenByAdding) {
  scene()->setName("|");
  for (const auto& [name, z] : {std::pair{"a", Node::TopZ}, {"b", 0}, {"c", -1}, {"d", 0}, {"e", 5}}) {
    add(scene(), group()).name(name).z(z);
  }
  // Back at 0, e stands after b and d, which were added before it. The scene's own name comes
  // after c, the child below zero.
  scene()->childByName("e")->setZ(0);
  std::string order;
  scene()->walk([&](Node& node) { order += node.name(); });
  EXPECT_EQ(order, "c|bdea");
}

// However the children's z changes, few at a time or all of them, they are drawn by z and then in the order of adding.
TEST_F(NodeTest, DrawingOrderFollowsEveryChangeOfZ) {
  constexpr int Children = 120;
  std::vector<Node*> added;
  for (int i = 0; i < Children; ++i) added.push_back(add(scene(), group()).name(std::to_string(i)).z(i % 7));
  const auto drawn = [&] {
    std::vector<Node*> drawn;
    scene()->walk([&](Node& node) { drawn.push_back(&node); });
    drawn.erase(std::ranges::find(drawn, scene()));
    return drawn;
  };
  const auto expectDrawnByZ = [&] {
    std::vector<Node*> expected = added;
    std::ranges::stable_sort(expected, {}, &Node::z);
    EXPECT_EQ(drawn(), expected);
  };
  expectDrawnByZ();
  added[5]->setZ(-3);
  added[90]->setZ(2);
  added[Children - 1]->setZ(-3);
  expectDrawnByZ();
  // The order as it stands, backwards.
  int z = Children;
  // The loop runs over a copy of the order, so the z that it sets cannot disturb it.
  for (Node* node : drawn()) node->setZ(z--);
  expectDrawnByZ();
  for (int i = 0; i < Children; ++i) added[i]->setZ(i * 37 % 11);
  expectDrawnByZ();
}

// A node taken from one parent on the scene into another stops its actions and timers, as removing and adding it
// would, without leaving the scene; taken from a parent off the scene, it enters.
TEST_F(NodeTest, ANodeTakenFromAnotherParentStaysOnTheScene) {
  Node* from = show(group());
  Node* to = show(group());
  add(to, group()).name("earlier");
  Witness* moved = add(from, witness("moved"));
  add(moved, witness("below"));
  int ticks = 0;
  moved->schedule("tick", 0, [&](float) { ++ticks; });
  moved->runAction(act::moveBy(1, {60, 0}));
  step();
  takeTrace();

  // One frame has run, giving one tick and one point, and three more frames must leave both as
  // they are.
  to->takeChild(moved);
  step(3);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(moved->parent(), to);
  EXPECT_EQ(from->childCount(), 0);
  EXPECT_EQ(to->children().back(), moved);
  EXPECT_EQ(ticks, 1);
  EXPECT_NEAR(moved->x(), 1, 0.01);

  const RefPtr offScene = group();
  offScene->takeChild(moved);
  to->takeChild(moved);
  EXPECT_THAT(trace, ElementsAre("-below", "-moved", "+below", "+moved"));
}

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsCornerWhateverItsAnchor) {
  Node* parent = add(scene(), group({100, 50})).anchor(anchors::Center).at(200, 200).scale(2);
  Node* child = add(parent, group({10, 10})).at(5, 5);
  // Doubled, the size is 200 by 100, so the corner lies at 200 - 100 = 100 and 200 - 50 = 150. The
  // child's corner is then at 100 + 5 * 2 and 150 + 5 * 2.
  EXPECT_EQ(parent->bounds(), Rect(100, 150, 200, 100));
  EXPECT_EQ(child->worldBounds(), Rect(110, 160, 20, 20));
  EXPECT_EQ(child->toLocal({120, 180}), Vec2(5, 10));

  parent->setIgnoresAnchor(true);
  // The unscaled corner now lies at the position, while scaling still goes out from the anchor:
  // 200 + 50 - 2 * 50 = 150 across and 200 + 25 - 2 * 25 = 175 up.
  EXPECT_EQ(parent->bounds(), Rect(150, 175, 200, 100));
  // At scale 0 a point of the window has no single place in the node, so contains must say no even
  // for the child's own origin.
  parent->setScale(0);
  EXPECT_FALSE(child->contains(child->toWorld({})));
}

}  // namespace

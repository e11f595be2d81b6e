/*
 * Plays a small armature and a particle effect on the fixture's stage and compares what is
 * reported and shown with worked-out values. The fixture writes its picture and descriptions into
 * a temporary folder, makes that the search path, loads them by bare name and puts the ball at
 * (300, 300). Its two handlers append to one string, an event as "name " and a finished movement
 * as "name!", so a single comparison checks both which calls came and in what order. The tests
 * advance time by waiting or by stepping frames, then read world positions, pixels or the number
 * of frames drawn.
 */
#include <cmath>
#include <set>

#include "Engine/action/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/animation/ParticleSystem.h"
#include "Engine/scene/Placing.h"
#include "Tests/support/StageFixture.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

constexpr const char* FrameList = R"(<plist><dict><key>frames</key><dict><key>dot</key><dict>
  <key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict></dict></dict></plist>)";

// The events of "fly" are listed out of order on purpose: they are heard by time, and the two at 1
// s in the order listed, as "half end last". The ball's second key gives no y, and the ball keeps
// the 10 of its first.
constexpr const char* Description = R"({"width": 200, "height": 100,
  "bones": [{"name": "ball", "frame": "dot"}, {"name": "prize", "parent": "ball"}],
  "movements": [
    {"name": "fly", "duration": 1,
     "tracks": {"ball": [{"time": 0, "y": 10}, {"time": 1, "x": 60}], "prize": [{"time": 0, "y": 30}]},
     "events": [{"time": 1, "name": "end"}, {"time": 0.5, "name": "half"}, {"time": 1, "name": "last"}]},
    {"name": "idle", "duration": 0.25, "loop": true, "events": [{"time": 0, "name": "beat"}]}]})";

constexpr const char* Sparks = R"(<plist><dict><key>picture</key><string>red.png</string>
  <key>duration</key><real>0.5</real><key>rate</key><real>600</real><key>maxParticles</key><integer>40</integer>
  <key>speed</key><real>100</real></dict></plist>)";

class Animation : public StageFixture {
 protected:
  Animation() {
    Image(20, 20, colors::Red).save(folder.path() + "red.png");
    files::write(folder.path() + "red.plist", FrameList);
    files::write(folder.path() + "ball.json", Description);
    files::write(folder.path() + "sparks.plist", Sparks);
    files::setSearchPaths({folder.path()});
    armatures().load({"red.png", "red.plist", "ball.json"});

    ball = add(scene(), armature("ball")).at(300, 300);
    ball->setFrameEventHandler([this](auto& event) { notes += event + " "; });
    ball->setCompletionHandler([this](auto& movement) { notes += movement + "!"; });
  }
  // The search paths outlive the fixture, so they are reset here, before the folder they name is
  // destroyed with the members.
  ~Animation() override { files::setSearchPaths({}); }

  TemporaryFolder folder;
  RefPtr<Armature> ball;
  std::string notes;
};

TEST_F(Animation, BonesBlendBetweenKeysAndCarryADisplay) {
  Node* prize = group();
  ball->setBoneDisplay("prize", prize);
  // At half speed a wait of 1 s reaches 0.5 s of the movement: the ball is at (30, 10) from its
  // origin and the prize 30 above it, so 300 + 30 and 300 + 10 + 30.
  ball->setSpeed(0.5f);
  ball->play("fly");
  wait(1);
  EXPECT_LT(prize->toWorld({}).distanceTo({330, 340}), 0.01);
  EXPECT_EQ(pixel(330, 310), colors::Red);
  wait(2);
  EXPECT_EQ(prize->toWorld({}), Vec2(360, 340));
  ball->play("idle");
  // "idle" has no track for the prize's bone, so what the bone displays is hidden.
  EXPECT_FALSE(prize->isShown());
}

TEST_F(Animation, EventsComeOnceARoundEvenWhileHidden) {
  ball->setVisible(false);
  ball->play();
  wait(3);
  EXPECT_EQ(std::exchange(notes, {}), "half end last fly!");
  ball->play("idle");
  wait(0.7f);
  // Rounds of 0.25 s begin at 0, 0.25 and 0.5 s, which makes three beats in 0.7 s; a loop reports
  // no completion.
  EXPECT_EQ(std::exchange(notes, {}), "beat beat beat ");
  // The mode given here overrides the description's "loop": true, so the movement ends after one
  // round and says so.
  ball->play("idle", Armature::Loop::Once);
  wait(0.7f);
  EXPECT_EQ(notes, "beat idle!");
}

TEST_F(Animation, AHandlerMayChainOrRemove) {
  ball->setFrameEventHandler([this](const std::string& event) {
    notes += event + " ";
    // Starting another movement from the handler drops the rest of the old one: neither "last",
    // due at the same moment, nor the completion of "fly" is heard.
    if (event == "end") ball->play("idle");
    // The fixture's reference is given up inside the armature's own callback, so the armature must
    // get through losing it there.
    if (event == "beat") std::exchange(ball, nullptr)->removeFromParent();
  });
  ball->play("fly");
  wait(3);
  EXPECT_EQ(notes, "half end beat ");
}

TEST_F(Animation, GoesOnWhenAddedAgain) {
  ball->play("fly");
  // The movement stands still at 0.6 s while the ball is off the scene, then needs only 0.4 s of
  // the last wait to finish.
  wait(0.6f);
  ball->removeFromParent();
  wait(1);
  EXPECT_EQ(notes, "half ");
  show(ball.get());
  wait(0.5f);
  EXPECT_EQ(notes, "half end last fly!");
}

TEST_F(Animation, LoadingReachesTheEndInSpiteOfAMissingFile) {
  armatures().clear();
  std::vector<float> progress;
  for (const char* picture : {"missing.png", "red.png"}) {
    armatures().loadAsync({picture, "red.plist", "ball.json"}, [&](float share) { progress.push_back(share); });
  }
  // Loading takes real time, not stage time, so frames are stepped until both reports arrive; the
  // deadline keeps a lost report from hanging the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (progress.size() < 2 && std::chrono::steady_clock::now() < deadline) step();
  // The share counts both requests together, one of two and then two of two, and the failed
  // picture still counts as done.
  EXPECT_EQ(progress, (std::vector{0.5f, 1.f}));
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(armature("ball")->size(), Size(200, 100));
}

TEST_F(Animation, ParticlesFlyStayBoundedAndRemoveTheirSystem) {
  const RefPtr<ParticleSystem> sparks = add(scene(), particles("sparks.plist")).at(600, 300);
  sparks->setRemovesItself(true);
  wait(0.5f);
  // 600 a second for 0.5 s would make 300 particles; maxParticles holds them at 40.
  EXPECT_EQ(sparks->particleCount(), 40);
  EXPECT_GT(pixel(600, 345).r, 200);
  wait(0.6f);
  EXPECT_EQ(sparks->parent(), nullptr);
}

TEST_F(Animation, AMovementOrSparksDrawEveryFrameAndAnEndlessMovementAtTheLoopRate) {
  // Lets the frame owed for setting up the scene be drawn first, so that it is not counted below.
  framesDrawnIn(1);
  ball->play("fly", Armature::Loop::Forever);
  EXPECT_EQ(framesDrawnIn(120), 2 * Stage::LoopsPerSecond);
  ball->play("fly", Armature::Loop::Once);
  EXPECT_EQ(framesDrawnIn(30), 30);
  ball->stop();
  // The 20 frames counted next are a third of a second, within the 0.5 s for which the sparks are
  // emitted.
  add(scene(), particles("sparks.plist")).at(100, 100);
  EXPECT_EQ(framesDrawnIn(20), 20);
}

// Beside a picture that moves in every frame, an ambient loop still takes its poses at the loop rate, where its keys
// put them, and its events keep their time; an endless effect takes a pose every frame.
TEST_F(Animation, AnAmbientLoopPosesAtTheLoopRateWhileOtherThingsDrawEveryFrame) {
  Node* prize = group();
  ball->setBoneDisplay("prize", prize);
  // The move lasts 3 s, longer than the two cases of 60 frames together, so every frame has
  // something to draw.
  add(scene(), sprite("red.png")).at(100, 100).run(act::moveTo(3, {400, 100}));
  const struct {
    Armature::Loop loop;
    size_t poses;
  } cases[] = {{Armature::Loop::Ambient, Stage::LoopsPerSecond}, {Armature::Loop::Forever, 60}};
  for (const auto& [loop, poses] : cases) {
    notes.clear();
    ball->play("fly", loop);
    std::set<float> places;
    for (int frame = 0; frame < 60; ++frame) {
      EXPECT_EQ(framesDrawnIn(1), 1);
      places.insert(prize->toWorld({}).x);
    }
    EXPECT_EQ(places.size(), poses) << poses;
    EXPECT_EQ(notes, "half end last ") << poses;
    if (loop != Armature::Loop::Ambient) continue;
    for (const float x : places) {
      // The ball travels 60 in a second, so this turns its x into a number of loop beats, which
      // must be whole.
      const float shown = (x - 300) / 60 * Stage::LoopsPerSecond;
      EXPECT_NEAR(shown, std::round(shown), 1e-3) << x;
    }
  }
}

}  // namespace

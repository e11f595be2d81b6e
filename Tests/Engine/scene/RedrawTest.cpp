#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "Engine/action/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Events.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Clipper.h"
#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/LettingGo.h"
#include "Engine/scene/NineSlice.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Shape.h"
#include "Engine/scene/Window.h"
#include "Engine/widget/ScrollView.h"
#include "Tests/Engine/scene/Mirroring.h"
#include "Tests/support/OwnIds.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

Sprite* square(Color color, float side) {
  return make<Sprite>(make<SpriteFrame>(make<Texture>(Image(side, side, color))));
}

// A small window: pictures, a text, a clipped corner, a masked one and a list. It keeps its picture on its own surface,
// or in a picture of the renderer's own where the surface may lose its pixels.
class RedrawTest : public StageFixture, public testing::WithParamInterface<bool> {
 protected:
  RedrawTest() : StageFixture({240, 160}) {
    stage().prepareToDraw();
    renderer().setSurfaceKeepsPicture(GetParam());
    add(scene(), make<ColorLayer>(Color{20, 110, 90}));
    red = add(scene(), square(colors::Red, 30)).at(40, 40);
    blue = add(red, square(colors::Blue, 10)).at(25, 25);
    text = add(scene(), label("够级", 20)).at(160, 130);
    Node* clipped = add(scene(), group({60, 40})).at(170, 10);
    clipped->setClipsChildren(true);
    inClip = add(clipped, square(colors::Green, 40)).at(50, 20);
    disc = make<Shape>();
    disc->addCircle({20, 20}, 20);
    Clipper* masked = add(scene(), make<Clipper>(disc)).at(100, 100);
    inMask = add(masked, square(colors::White, 40)).at(20, 20);
    list = add(scene(), make<ScrollView>(Size(60, 50))).at(90, 10);
    list->setContainer(group({60, 150}));
    add(list->container(), square(colors::Yellow, 20)).at(30, 100);
    EXPECT_TRUE(stage().drawChanges());
    step();
  }

  // The window's picture, however it was drawn, is what a whole drawing shows.
  void expectTheWholePicture(const std::string& after) {
    const std::optional<Image> kept = renderer().keptPicture();
    ASSERT_TRUE(kept);
    const Image whole = stage().screenshot();
    ASSERT_EQ(kept->pixels.size(), whole.pixels.size());
    size_t wrong = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) wrong += kept->pixels[i] != whole.pixels[i];
    EXPECT_EQ(wrong, 0u) << "pixels differ after " << after;
  }

  // A change made in an endless loop is drawn on the loops' beat: whether one of the frames up to it draws.
  bool drawsOnTheBeat() {
    constexpr int MostFrames = 15;
    for (int frame = 0; frame < MostFrames; ++frame) {
      step();
      if (stage().drawChanges()) return true;
    }
    return false;
  }

  // A loop's pose, a new colour of a picture: drawn on the beat, as a whole drawing shows it, and nothing in the frame
  // after. What it cost.
  Renderer::Stats poseOnTheBeat(Sprite* sprite, Color color) {
    {
      const changes::InLoop inLoop;
      sprite->setColor(color);
    }
    EXPECT_TRUE(drawsOnTheBeat());
    const Renderer::Stats stats = renderer().stats();
    expectTheWholePicture("a pose");
    step();
    EXPECT_FALSE(stage().drawChanges());
    return stats;
  }

  // A part of the scene, built under a holder, and the change made to it in each of the frames after the first: the
  // counted pictures draw so often in each, and the window shows what a whole drawing does.
  struct Changing {
    const char* name;
    std::function<std::function<void(int)>(Node* holder)> build;
    int drawsEach;
  };
  void expectEachChange(std::span<const Changing> cases, int& draws) {
    for (const auto& [name, build, drawsEach] : cases) {
      Node* holder = add(scene(), group()).at(60, 50);
      const std::function<void(int)> change = build(holder);
      step();
      EXPECT_TRUE(stage().drawChanges()) << name;
      for (int i = 0; i < 3; ++i) {
        change(i);
        draws = 0;
        step();
        stage().drawChanges();
        EXPECT_EQ(draws, drawsEach) << name << ", change " << i + 1;
        expectTheWholePicture(std::string(name) + ", change " + std::to_string(i + 1));
      }
      holder->removeFromParent();
      step();
      stage().drawChanges();
    }
  }

  // A small sparkle over three layers that lie still, as on a board: the sparkle.
  Sprite* addSparkleOverLayers() {
    Node* board = add(scene(), group({120, 100})).at(120, 80);
    for (const Color color : {Color{200, 40, 40, 160}, Color{40, 200, 40, 120}, Color{40, 40, 200, 100}}) {
      add(board, square(color, 100)).at(60, 50);
    }
    return add(board, square(colors::White, 8)).at(60, 50);
  }

  // A board's cell, filling one of the squares that the window is cut into for the parts kept of it, under a pale
  // cover that blinks on it: the cover, the cell drawn once.
  Sprite* addCoveredCell() {
    Node* board = add(scene(), group({120, 100})).at(120, 80);
    add(board, square(Color{230, 200, 150, 220}, 64)).at(40, 16);
    Sprite* cover = add(board, square(Color{255, 255, 255, 60}, 64)).at(40, 16);
    step();
    EXPECT_TRUE(stage().drawChanges());
    return cover;
  }

  Sprite* red;
  Sprite* blue;
  Label* text;
  Sprite* inClip;
  Sprite* inMask;
  Shape* disc;
  ScrollView* list;
};

TEST_P(RedrawTest, AStillSceneDrawsNothingAndEachChangeDrawsOneFrameOfTheRightPicture) {
  for (int i = 0; i < 5; ++i) {
    step();
    EXPECT_FALSE(stage().drawChanges());
  }
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move",
       [&] {
         red->setPosition({60, 50});
       }},
      {"a move inside a clip", [&] { inClip->setX(30); }},
      {"a move inside a mask",
       [&] {
         inMask->setPosition({10, 30});
       }},
      {"a new colour", [&] { blue->setColor(colors::Green); }},
      {"a fade", [&] { red->setOpacity(120); }},
      {"a fade passed on", [&] { red->setCascadesOpacity(true); }},
      {"a grey picture and what lies on it", [&] { red->setGrayscale(true); }},
      {"a new mask",
       [&] {
         disc->clear();
         disc->addRect({0, 0, 25, 40});
       }},
      {"hiding", [&] { blue->setVisible(false); }},
      {"a scale", [&] { red->setScale(1.5f); }},
      {"a turn", [&] { red->setRotation(30); }},
      {"a new order", [&] { red->setZ(-1); }},
      {"a new text", [&] { text->setText("开点"); }},
      {"a new text colour", [&] { text->setTextColor(colors::Yellow); }},
      {"an added node", [&] { add(scene(), square(colors::White, 8)).at(10, 150); }},
      {"a removed node", [&] { inMask->removeFromParent(); }},
      {"a new picture", [&] { inClip->setTexture(make<Texture>(Image(20, 20, colors::Blue))); }},
      {"a scroll",
       [&] {
         list->setOffset({0, -60});
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
    step();
    EXPECT_FALSE(stage().drawChanges()) << "again after " << name;
  }
  // Setting what is already there changes nothing.
  red->setPosition(red->position());
  text->setText(text->text());
  step();
  EXPECT_FALSE(stage().drawChanges());
}

// What did not change is taken from the last drawing, and a change however deep in a still tree is drawn: in a node
// hidden meanwhile, in one moved to another branch, or all of it at once.
TEST_P(RedrawTest, AChangeDeepInAStillTreeIsDrawnAndTheRestIsTakenAgain) {
  Node* tree = add(scene(), group()).at(4, 70);
  std::vector<Node*> branches;
  std::vector<Sprite*> leaves;
  for (int i = 0; i < 3; ++i) {
    Node* branch = branches.emplace_back(add(tree, group()).at(i * 24, 0).get());
    for (int j = 0; j < 3; ++j) {
      Node* twig = add(branch, group()).at(0, j * 24);
      for (int k = 0; k < 3; ++k) leaves.push_back(add(twig, square(colors::Blue, 6)).at(k * 8, 0));
    }
  }
  step();
  EXPECT_TRUE(stage().drawChanges());

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a leaf re-coloured", [&] { leaves[13]->setColor(colors::Yellow); }},
      {"a leaf moved to another branch",
       [&] {
         leaves[4]->removeFromParent();
         add(branches[2], leaves[4]).at(20, 40);
       }},
      {"the tree moved",
       [&] {
         tree->setPosition({6, 72});
       }},
      {"the backdrop re-coloured",
       [&] {
         scene()->children().front()->setColor({30, 60, 90});
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
  }
  leaves[20]->setColor(colors::Red);
  step();
  EXPECT_TRUE(stage().drawChanges());
  // The other leaves, and all but the tree, drew as they had.
  EXPECT_GE(renderer().stats().reused, static_cast<int>(leaves.size()) - 1);
  expectTheWholePicture("a leaf re-coloured among still ones");

  branches[1]->setVisible(false);
  step();
  EXPECT_TRUE(stage().drawChanges());
  leaves[12]->setColor(colors::Green);
  step();
  stage().drawChanges();
  branches[1]->setVisible(true);
  step();
  EXPECT_TRUE(stage().drawChanges());
  expectTheWholePicture("showing a branch changed while hidden");
}

// A node that comes or goes does not make all that is drawn after it, up to a change further on, look changed.
TEST_P(RedrawTest, ChangesAtBothEndsOfTheTreeDrawOnlyTheirOwnPlaces) {
  const struct {
    const char* name;
    std::function<void()> change;
    double mostPixels;
  } cases[] = {
      {"a node added last while the first picture is re-coloured",
       [&] {
         red->setColor(colors::Yellow);
         add(scene(), square(colors::White, 8)).at(10, 150);
       },
       30 * 30 + 8 * 8},
      {"a node taken away early while the text changes colour",
       [&] {
         blue->removeFromParent();
         text->setTextColor(colors::Blue);
       },
       10 * 10 + 60 * 40},
  };
  for (const auto& [name, change, mostPixels] : cases) {
    change();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    EXPECT_LE(renderer().stats().pixels, mostPixels) << name;
    expectTheWholePicture(name);
  }
}

// Changes a few points apart, as the words of a fading text, are drawn again as one part with what lies between them;
// changes far apart, or near but with much between them, each as a part of its own.
TEST_P(RedrawTest, ChangesNearEachOtherAreDrawnAgainAsOnePart) {
  const struct {
    const char* name;
    Vec2 size;   // Of each of the two pictures that change.
    Vec2 apart;  // From the first to the second.
    int areas;
  } cases[] = {
      {"side by side, a few points apart", {8, 8}, {14, 0}, 1},
      {"far apart", {8, 8}, {50, 0}, 2},
      {"long strips, one a little above the other", {90, 4}, {0, 18}, 2},
  };
  for (const auto& [name, size, apart, areas] : cases) {
    Node* holder = add(scene(), group()).at(50, 70);
    Sprite* first = add(holder, square(colors::White, 1)).scale(size.x, size.y).get();
    Sprite* second = add(holder, square(colors::White, 1)).scale(size.x, size.y).at(apart).get();
    step();
    stage().drawChanges();
    first->setColor(colors::Red);
    second->setColor(colors::Blue);
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    EXPECT_EQ(renderer().stats().areas, areas) << name;
    expectTheWholePicture(name);
    holder->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// What a mask hides costs nothing: a picture that moves about beyond the mask's shape draws no frame.
TEST_P(RedrawTest, AMoveBeyondAMasksShapeDrawsNothing) {
  inMask->setPosition({90, 20});
  step();
  EXPECT_TRUE(stage().drawChanges()) << "it leaves the mask";
  expectTheWholePicture("leaving the mask");
  for (const Vec2 place : {Vec2{90, -40}, Vec2{-60, 20}}) {
    inMask->setPosition(place);
    step();
    EXPECT_FALSE(stage().drawChanges()) << place.x << "," << place.y;
  }
  inMask->setPosition({20, 20});
  step();
  EXPECT_TRUE(stage().drawChanges()) << "it comes back";
  expectTheWholePicture("coming back into the mask");
}

TEST_P(RedrawTest, AMovementDrawsEveryFrameAndAnEndlessLoopAtItsOwnRate) {
  red->runAction(act::moveBy(0.5f, {100, 0}));
  EXPECT_EQ(framesDrawnIn(30), 30);
  expectTheWholePicture("a movement");
  EXPECT_EQ(framesDrawnIn(30), 0);

  blue->runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  // Between its frames, the picture shows the last of them.
  while (framesDrawnIn(1) == 0) {
  }
  expectTheWholePicture("a frame of a loop");
}

// Endless loops wholly under an opaque picture change nothing that shows: once it is up, they draw no frame, however
// they turn, fade or blink, and however much of the window they change under a screen, and a loop over the picture
// draws only its own place; the window shows what a whole drawing does. A loop beside it still draws at its own rate,
// and one under a picture that lets anything through, or once the cover is gone, draws again.
TEST_P(RedrawTest, LoopsUnderAnOpaqueScreenDrawNoFrame) {
  Node* fading = add(scene(), square(colors::Green, 20)).at(60, 60);
  fading->runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
  Node* turning = add(fading, square(colors::Red, 10)).at(10, 10);
  turning->runAction(act::forever(act::rotateBy(1, 360)));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  Node* panel = add(scene(), square(colors::Gray, 60)).at(60, 60);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(120), 0);
  expectTheWholePicture("loops under a panel");
  // A sparkle of the panel's own draws at its rate, and only its own place, though it is drawn after all the panel.
  Node* sparkle = add(panel, square(colors::White, 4)).at(40, 40);
  sparkle->runAction(act::forever(act::rotateBy(1, 360)));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  EXPECT_LE(renderer().stats().pixels, 10 * 10);
  expectTheWholePicture("a sparkle over loops under a panel");
  sparkle->removeFromParent();

  Node* beside = add(scene(), square(colors::Blue, 10)).at(200, 40);
  beside->runAction(act::forever(act::rotateBy(1, 360)));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  beside->removeFromParent();
  // A screen over the whole window, over loops that change most of it and one that comes and goes, and then a panel
  // that lets the loops show through a little.
  Node* wide = add(scene(), square(colors::Blue, 200)).at(120, 80);
  wide->runAction(act::forever(act::sequence(act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 255))));
  Node* blinking = add(scene(), square(colors::Red, 20)).at(20, 140);
  blinking->runAction(act::forever(act::sequence(act::hide(), act::delay(0.3f), act::show(), act::delay(0.3f))));
  Node* screen =
      add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(240, 160, colors::Gray))))).anchor(0, 0);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(120), 0);
  expectTheWholePicture("loops under a screen");
  for (Node* gone : {screen, wide, blinking}) gone->removeFromParent();
  panel->setOpacity(250);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  expectTheWholePicture("loops under a panel that lets them through");
}

// Of a loop that a panel covers in part, as the hall's pages beside a dialog, only what shows of it is drawn again;
// and panels that meet at a fraction of a pixel hide together what lies under both, as the rows of a list do.
TEST_P(RedrawTest, ALoopPartlyUnderAPanelDrawsOnlyWhatShowsOfIt) {
  Node* pages = add(scene(), square(colors::Green, 80)).at(60, 80);
  pages->runAction(act::forever(act::sequence(act::moveBy(0.5f, {6, 0}), act::moveBy(0.5f, {-6, 0}))));
  Node* panel = add(scene(), square(colors::Gray, 200)).at(130, 80);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(60), Stage::LoopsPerSecond);
  // The strip left of the panel, 10 pixels wide, not the pages' 80.
  EXPECT_LE(renderer().stats().pixels, 12 * 82);
  expectTheWholePicture("pages beside a panel");
  for (Node* gone : {pages, panel}) gone->removeFromParent();

  Node* turning = add(scene(), square(colors::Red, 16)).at(60.4f, 80);
  turning->runAction(act::forever(act::rotateBy(1, 360)));
  add(scene(), square(colors::Gray, 60)).at(30.4f, 80);
  add(scene(), square(colors::Blue, 60)).at(90.4f, 80);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(framesDrawnIn(120), 0);
  expectTheWholePicture("a loop under panels that meet inside a pixel");
}

// A framed box, its middle stretched far and cut out of its picture between pixels where blocks of the picture's map
// do not meet, hides all that moves under it: no seam between its pieces lets through what a loop changes there.
// Where the picture's pixels beside its middle do let something through, the loop draws again.
TEST_P(RedrawTest, ALoopUnderAFramedBoxDrawsNoFrame) {
  // A clear rim of two pixels around an opaque inside, or one whose row and column just outside the middle on each
  // side are see-through.
  const auto framed = [](bool seeThroughBesideTheMiddle) {
    constexpr int Side = 60;
    Image picture(Side, Side, colors::Gray);
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        Color& pixel = picture.pixels[static_cast<size_t>(y * Side + x)];
        const int fromEdge = std::min({x, y, Side - 1 - x, Side - 1 - y});
        if (fromEdge < 2) pixel = colors::Clear;
        if (seeThroughBesideTheMiddle && fromEdge >= 2 && (x == 17 || x == 41 || y == 17 || y == 41)) {
          pixel = Color{128, 128, 128, 128};
        }
      }
    }
    auto* box = make<NineSlice>(make<SpriteFrame>(make<Texture>(std::move(picture))));
    box->setInsets({18, 18, 23, 23});
    box->setSize({180, 120});
    return box;
  };
  // A bar across each pair of its seams, 18 and 19 units in from its sides, away from its corners.
  for (const Vec2 across : {Vec2(160, 40), Vec2(80, 100)}) {
    Node* bar = add(scene(), square(colors::Yellow, 1)).at(120, 80).scale(across.x, across.y);
    bar->runAction(act::forever(act::sequence(act::moveBy(0.5f, {2, 1}), act::moveBy(0.5f, {-2, -1}))));
  }
  for (const bool seeThrough : {false, true}) {
    Node* box = add(scene(), framed(seeThrough)).at(120, 80);
    EXPECT_EQ(framesDrawnIn(1), 1);
    EXPECT_EQ(framesDrawnIn(60), seeThrough ? Stage::LoopsPerSecond : 0) << seeThrough;
    expectTheWholePicture(seeThrough ? "a loop under a box that lets it through" : "a loop under a framed box");
    box->removeFromParent();
  }
}

// A glow that fades in and out on the loops' beat takes its brightest pose twice running, while a loop under a panel
// changes only what the panel hides: that frame draws nothing, and the glow's next pose comes on the next beat, not
// once the loop has rested as it does under a screen.
TEST_P(RedrawTest, ALoopThatShowsKeepsItsBeatThroughAPoseTakenTwice) {
  Node* under = add(scene(), square(colors::Green, 20)).at(60, 60);
  under->runAction(act::forever(act::sequence(act::moveBy(0.5f, {2, 1}), act::moveBy(0.5f, {-2, -1}))));
  add(scene(), square(colors::Gray, 60)).at(60, 60);
  Node* glow = add(scene(), square(colors::White, 20)).at(200, 40);
  glow->setOpacity(0);
  glow->runAction(act::ambient(act::sequence(act::fadeIn(0.7f), act::fadeOut(0.7f))));
  step(60);
  stage().drawChanges();
  stage().window()->readEvents();
  scene()->scheduleOnce("end", 2.8f, [] { stage().quit(); });
  const uint64_t drawn = stage().framesDrawn();
  stage().run();
  // Two rounds of its seven poses, each with one the same as the one before.
  EXPECT_GE(stage().framesDrawn() - drawn, 11u);
  expectTheWholePicture("a glow beside a loop under a panel");
}

// A sparkle that changes frame after frame over layers that do not, as on a board, is drawn over a picture kept of
// them once its part has been redrawn twice: from the frame after, that part is copied from it, and only the sparkle
// painted. A change to a
// layer under it takes the picture anew, and a mask over the sparkle is drawn as any other. The window shows what a
// whole drawing does.
TEST_P(RedrawTest, ASparkleOverStillLayersPaintsOnlyItselfOverAPictureOfThem) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Node* board = add(scene(), group({120, 100})).at(120, 80);
  std::vector<Sprite*> layers;
  for (const Color color : {Color{200, 40, 40, 160}, Color{40, 200, 40, 120}, Color{40, 40, 200, 100}}) {
    layers.push_back(add(board, square(color, 100)).at(60, 50));
  }
  Sprite* sparkle = add(board, square(colors::White, 8)).at(60, 50);
  step();
  EXPECT_TRUE(stage().drawChanges());
  constexpr double SparklePixels = 8 * 8;
  // Each frame, and what it cost.
  int frame = 0;
  float left = 60;
  const auto twinkle = [&] {
    sparkle->setOpacity(++frame % 2 ? 255 : 128);
    sparkle->setX(left + static_cast<float>(frame % 3));
    step();
    EXPECT_TRUE(stage().drawChanges()) << frame;
    return renderer().stats();
  };
  // Seen once, then drawn into the picture, which that frame does not yet draw from: copying the part out of it would
  // wait for the rasteriser to draw it, the frame's one wait being the window's. The next frames do.
  twinkle();
  EXPECT_EQ(twinkle().copied, 0);
  for (int i = 0; i < 4; ++i) {
    const Renderer::Stats stats = twinkle();
    EXPECT_EQ(stats.copied, stats.pixels) << frame;
    EXPECT_LE(stats.painted, SparklePixels * 1.01) << frame;
  }
  expectTheWholePicture("a sparkle over the picture");
  layers[1]->setColor(colors::Yellow);
  for (int i = 0; i < 8; ++i) twinkle();
  EXPECT_LE(renderer().stats().painted, SparklePixels * 1.01);
  expectTheWholePicture("a sparkle over a layer changed");

  Shape* round = make<Shape>();
  round->addCircle({5, 5}, 5);
  Clipper* masked = add(board, make<Clipper>(round)).at(58, 48);
  sparkle->removeFromParent();
  masked->addChild(sparkle);
  sparkle->setPosition({4, 5});
  left = 4;
  for (int i = 0; i < 6; ++i) twinkle();
  expectTheWholePicture("a sparkle in a mask");
}

// Making the picture of what lies still costs a software rasteriser milliseconds: a sparkle that twinkles on a beat,
// with frames that draw nothing between, has it made in one of those, and no frame that draws makes it.
TEST_P(RedrawTest, APictureOfWhatLiesStillIsMadeInAFrameThatDrawsNothing) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* sparkle = addSparkleOverLayers();
  step();
  EXPECT_TRUE(stage().drawChanges());
  double copied = 0;
  for (int frame = 1; frame <= 6; ++frame) {
    sparkle->setOpacity(frame % 2 ? 128 : 255);
    step();
    ASSERT_TRUE(stage().drawChanges()) << frame;
    EXPECT_EQ(renderer().stats().targetsMade, 0) << frame;
    copied += renderer().stats().copied;
    step();
    EXPECT_FALSE(stage().drawChanges()) << frame;
  }
  EXPECT_GT(copied, 0) << "the sparkle was never drawn over a picture of what lies still";
  expectTheWholePicture("a sparkle on a beat");
}

// Nor where a sparkle twinkles in every frame from the screen's first, as at a table, with no frame that draws nothing
// between: the screen has the picture made as it is built.
TEST_P(RedrawTest, APictureOfWhatLiesStillMadeAheadSparesTheFramesInARow) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* sparkle = addSparkleOverLayers();
  renderer().makeStillAhead();
  double copied = 0;
  for (int frame = 0; frame <= 8; ++frame) {
    sparkle->setOpacity(frame % 2 ? 128 : 255);
    step();
    ASSERT_TRUE(stage().drawChanges()) << frame;
    EXPECT_EQ(renderer().stats().targetsMade, 0) << frame;
    copied += renderer().stats().copied;
  }
  EXPECT_GT(copied, 0) << "the sparkle was never drawn over a picture of what lies still";
  expectTheWholePicture("a sparkle in every frame");
}

// Made a share at a time in frames that draw nothing, each allocating one picture of the window's size, the picture
// is whole after the second share, and whole too where the sparkle needs it after the first: the frame that first
// draws over it makes what is left, and only that.
TEST_P(RedrawTest, APictureOfWhatLiesStillMadeAShareAtATimeIsWholeWhenFirstUsed) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  for (const int shares : {1, 2}) {
    SCOPED_TRACE(shares);
    Sprite* sparkle = addSparkleOverLayers();
    step();
    EXPECT_TRUE(stage().drawChanges());
    EXPECT_FALSE(renderer().makeStillAhead(true)) << "the first share made it all";
    if (shares == 2) {
      EXPECT_TRUE(renderer().makeStillAhead(true));
      EXPECT_TRUE(renderer().makeStillAhead(true)) << "nothing is left to make";
    }
    double copied = 0;
    int made = 0;
    for (int frame = 0; frame <= 8; ++frame) {
      sparkle->setOpacity(frame % 2 ? 255 : 128);
      step();
      ASSERT_TRUE(stage().drawChanges()) << frame;
      made += renderer().stats().targetsMade;
      copied += renderer().stats().copied;
    }
    EXPECT_EQ(made, shares == 1 ? 1 : 0) << "the pictures of the window's size made by the frames that drew";
    EXPECT_GT(copied, 0) << "the sparkle was never drawn over a picture of what lies still";
    expectTheWholePicture("a sparkle over a picture made in shares");
    // Starting again with no picture of either kind.
    sparkle->parent()->removeFromParent();
    renderer().setSurfaceKeepsPicture(false);
    step();
    EXPECT_TRUE(stage().drawChanges());
  }
}

// A page of several layers under a dialog's shade that fades in is taken, once, into the picture of what lies still,
// made ahead while the page rested, as it is drawn whole with the shade over it: the frames after copy the page from
// there rather than drawing it again, and so does the frame in which the shade goes, which draws only what came in its
// place, as a spinner. Only the surface of that picture need be there, and its copy made later keeps what it took. A
// page that changed under the shade is drawn anew. The window shows what a whole drawing does.
TEST_P(RedrawTest, APageUnderAShadeThatFadesAndGoesIsCopiedFromAPictureOfIt) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  const struct {
    const char* name;
    bool surfaceFirst;  // The picture made a share at a time, its copy between the fade and the shade's going.
    bool pageChanges;
  } cases[] = {
      {"made whole", false, false},
      {"made in shares", true, false},
      {"the page changed", false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Node* page = add(scene(), group({240, 160}));
    for (const Color color : {Color{200, 40, 40, 160}, Color{40, 200, 40, 120}}) {
      add(page, square(color, 240)).at(120, 80);
    }
    step();
    EXPECT_TRUE(stage().drawChanges());
    EXPECT_NE(renderer().makeStillAhead(each.surfaceFirst), each.surfaceFirst);
    Sprite* shade = add(scene(), square(Color{0, 0, 0, 255}, 240)).at(120, 80).opacity(20);
    step();
    EXPECT_TRUE(stage().drawChanges());
    double copied = 0;
    for (int frame = 1; frame <= 5; ++frame) {
      shade->setOpacity(static_cast<uint8_t>(20 + 30 * frame));
      step();
      ASSERT_TRUE(stage().drawChanges()) << frame;
      EXPECT_EQ(renderer().stats().targetsMade, 0) << frame;
      copied += renderer().stats().copied;
      expectTheWholePicture("fade frame " + std::to_string(frame));
    }
    EXPECT_GT(copied, 0) << "the page under the fading shade was drawn again in every frame";
    if (each.surfaceFirst) EXPECT_TRUE(renderer().makeStillAhead(true));
    if (each.pageChanges) red->setPosition(red->position() + Vec2(7, 3));
    shade->removeFromParent();
    add(scene(), square(colors::White, 12)).at(120, 80);
    step();
    ASSERT_TRUE(stage().drawChanges());
    const Renderer::Stats stats = renderer().stats();
    expectTheWholePicture("the shade going");
    if (each.pageChanges) {
      EXPECT_EQ(stats.copied, 0) << "a page that changed was copied as it had been";
    } else {
      EXPECT_EQ(stats.copied, 240.0 * 160.0) << "the page was not copied where the shade went";
      // The masks' own pictures are drawn again, as the picture holds no stencil; of colours, only the spinner.
      EXPECT_LE(stats.painted - stats.tested, 12.0 * 12.0) << "the page was painted again";
    }
    page->removeFromParent();
    scene()->children().back()->removeFromParent();
    if (each.pageChanges) red->setPosition(red->position() - Vec2(7, 3));
    // Starting again with no picture of what lies still.
    renderer().setSurfaceKeepsPicture(false);
    step();
    EXPECT_TRUE(stage().drawChanges());
  }
}

// A part drawn again as it was drawn before, as a cell whose cover blinks under its prize, is copied from a picture
// of it, and nothing there is painted: pictures are taken from the frame that draws the same a second time, each part
// as it is drawn, and copied from the third. So is the cover that comes back, though it is only added over what the
// window shows. A change to what lies there draws it anew. The window shows what a whole drawing does.
TEST_P(RedrawTest, APartDrawnAgainAsBeforeIsCopiedFromAPictureOfIt) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  // The cell fills one of the squares that the window is cut into for this, and the prize most of it.
  Node* board = add(scene(), group({120, 100})).at(120, 80);
  Sprite* cell = add(board, square(Color{230, 200, 150, 220}, 64)).at(40, 16);
  Sprite* cover = add(board, square(Color{255, 255, 255, 60}, 64)).at(40, 16);
  constexpr float PrizeSide = 48;
  add(board, square(Color{200, 40, 40, 180}, PrizeSide)).at(40, 16);
  step();
  EXPECT_TRUE(stage().drawChanges());
  int blinks = 0;
  // Each blink, and what it cost; a frame that draws nothing follows, as on a beat. Hidden, the cover leaves the
  // whole cell to draw again; shown, it is drawn over the kept picture, and the prize again over it, until that look
  // has been seen twice.
  const auto blink = [&] {
    cover->setVisible(++blinks % 2 == 0);
    step();
    EXPECT_TRUE(stage().drawChanges()) << blinks;
    const Renderer::Stats stats = renderer().stats();
    EXPECT_EQ(stats.targetsMade, 0) << blinks;
    expectTheWholePicture("blink " + std::to_string(blinks));
    step();
    EXPECT_FALSE(stage().drawChanges()) << blinks;
    return stats;
  };
  const auto expectCopied = [&](const Renderer::Stats& stats) {
    EXPECT_EQ(stats.recalled, stats.pixels) << blinks;
    EXPECT_EQ(stats.painted, 0) << blinks;
    EXPECT_EQ(stats.drawCalls, 0) << blinks;
  };
  // Each look seen once, then again, and taken; the cover shown was first seen as it was added.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(blink().recalled, 0) << blinks;
  for (int i = 0; i < 6; ++i) expectCopied(blink());
  cell->setColor(Color{120, 200, 230});
  step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().recalled, 0);
  EXPECT_GT(renderer().stats().painted, 0);
  expectTheWholePicture("a new colour under the cover");
  // The prize over the cover shown, now over another colour, is seen once more.
  const Renderer::Stats shown = blink();
  EXPECT_EQ(shown.recalled, 0);
  EXPECT_GT(shown.painted, 0);
  for (int i = 0; i < 2; ++i) expectCopied(blink());
}

// A loop's looks are taken as it first draws them, so that from its second round on each is copied and nothing there
// is painted. The looks of a loop that never come back are read back for one round only.
TEST_P(RedrawTest, ALoopIsCopiedFromItsSecondRoundOn) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* cover = addCoveredCell();
  const auto pose = [&](Color color) { return poseOnTheBeat(cover, color); };
  // The first pose differs from the cover as it was built, outside the loop, and is a movement's.
  pose(Color{200, 200, 255, 100});
  const Color looks[] = {{250, 240, 200, 90}, {255, 180, 80, 120}, {255, 255, 255, 60}};
  for (const Color look : looks) EXPECT_GT(pose(look).taken, 0) << "round 1";
  for (int round = 2; round <= 3; ++round) {
    for (const Color look : looks) {
      const Renderer::Stats stats = pose(look);
      EXPECT_EQ(stats.recalled, stats.pixels) << "round " << round;
      EXPECT_EQ(stats.painted, 0) << "round " << round;
      EXPECT_EQ(stats.drawCalls, 0) << "round " << round;
    }
  }
  // A new look in every pose, as of a loop whose rounds never end: none is copied, and past a round none is read back.
  double takenLater = 0;
  for (int i = 1; i <= 60; ++i) {
    const Renderer::Stats stats = pose(Color{static_cast<uint8_t>(4 * i), 90, 200, 120});
    EXPECT_EQ(stats.recalled, 0) << "new look " << i;
    if (i > 21) takenLater += stats.taken;
  }
  EXPECT_EQ(takenLater, 0);
}

// What changes once beside a loop whose poses are being copied, as a ring that fills a step as a player comes round
// the counter that pulses in it, is not read back where no pose was taken before, as that look does not come round;
// the square of the loop's is, and the loop goes on being copied over what changed.
TEST_P(RedrawTest, WhatChangesOnceBesideALoopIsNotReadBackWhereNoPoseWas) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  // The ring lies over six of the squares that the window is cut into, two of them whole; the counter within one.
  Sprite* ring = add(scene(), square(Color{230, 200, 150, 220}, 128)).at(96, 64);
  Sprite* counter = add(scene(), square(Color{255, 255, 255, 60}, 20)).at(96, 96);
  step();
  EXPECT_TRUE(stage().drawChanges());
  const auto pose = [&](Color color) { return poseOnTheBeat(counter, color); };
  const Color looks[] = {{250, 240, 200, 90}, {255, 180, 80, 120}, {255, 255, 255, 60}};
  double recalled = 0;
  for (int round = 1; round <= 3; ++round) {
    for (const Color look : looks) recalled += pose(look).recalled;
  }
  ASSERT_GT(recalled, 0) << "the loop's poses were not copied";
  ring->setColor(Color{120, 200, 230});
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().pixels, 128.0 * 128.0);
  EXPECT_LE(renderer().stats().taken, 64.0 * 64.0) << "the ring was read back where no pose had been";
  expectTheWholePicture("the ring's step");
  recalled = 0;
  for (int round = 1; round <= 2; ++round) {
    for (const Color look : looks) recalled += pose(look).recalled;
  }
  EXPECT_GT(recalled, 0) << "the loop's poses are no longer copied";
}

// A row of lamps that blink along a panel's edge, a strip too thin to fill half of any square that it crosses, is
// copied as any part drawn as before: once seen, each time the lamps go out the strip under them is copied, and
// each time they light, the strip with them; nothing there is painted.
TEST_P(RedrawTest, AThinRowOfBlinkingLampsIsCopiedFromAPictureOfIt) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  // 14 pixels tall, half in each of two squares side by side; and then also half in each of two rows of squares, 7
  // pixels of each.
  const auto strip = [](Color color) { return make<Sprite>(make<SpriteFrame>(make<Texture>(Image(100, 14, color)))); };
  for (const float y : {16.f, 48.f}) {
    Node* board = add(scene(), group({120, 100})).at(120, 80);
    add(board, strip(Color{120, 30, 40, 230})).at(8, y);
    Sprite* lamps = add(board, strip(Color{255, 230, 120, 140})).at(8, y);
    step();
    EXPECT_TRUE(stage().drawChanges());
    for (int blink = 1; blink <= 12; ++blink) {
      lamps->setVisible(blink % 2 == 0);
      step();
      ASSERT_TRUE(stage().drawChanges()) << y << ", blink " << blink;
      const Renderer::Stats stats = renderer().stats();
      if (blink > 4) {
        EXPECT_EQ(stats.recalled, stats.pixels) << y << ", blink " << blink;
        EXPECT_EQ(stats.painted, 0) << y << ", blink " << blink;
      }
      expectTheWholePicture("blink " + std::to_string(blink));
      step();
      EXPECT_FALSE(stage().drawChanges()) << y << ", blink " << blink;
    }
    board->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// Lamps too small for a square of their own, the end of a row of them split between two rows of squares and a speck
// of a sparkle, are copied too: a frame in which they go out copies each of their parts and gives the rasteriser
// nothing to draw at all, which would otherwise wake its threads for a few hundred pixels.
TEST_P(RedrawTest, LampsOfAFewPixelsAreCopiedAndTheirFramesDrawNothing) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  const auto lamp = [](float width, float height) {
    return make<Sprite>(make<SpriteFrame>(make<Texture>(Image(width, height, Color{255, 230, 120, 140}))));
  };
  // 22 x 14 pixels ending on a square's edge, 7 of its rows in each of two rows of squares; and 12 x 12 alone.
  Sprite* lamps[] = {add(scene(), lamp(22, 14)).at(181, 64), add(scene(), lamp(12, 12)).at(30, 120)};
  step();
  EXPECT_TRUE(stage().drawChanges());
  for (int blink = 1; blink <= 12; ++blink) {
    for (Sprite* each : lamps) each->setVisible(blink % 2 == 0);
    step();
    ASSERT_TRUE(stage().drawChanges()) << "blink " << blink;
    const Renderer::Stats stats = renderer().stats();
    if (blink > 4 && blink % 2) {
      EXPECT_EQ(stats.pixels, 22 * 14 + 12 * 12) << "blink " << blink;
      EXPECT_EQ(stats.recalled, stats.pixels) << "blink " << blink;
      EXPECT_EQ(stats.painted, 0) << "blink " << blink;
      EXPECT_EQ(stats.drawCalls, 0) << "blink " << blink;
    }
    expectTheWholePicture("blink " + std::to_string(blink));
    step();
    EXPECT_FALSE(stage().drawChanges()) << "blink " << blink;
  }
}

// What an opaque panel hides does not make the parts drawn over it new: a page that moves beneath the panel, unseen,
// leaves a row of lamps blinking on the panel copied as before.
TEST_P(RedrawTest, WhatAnOpaquePanelHidesLeavesThePartsOverItCopied) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* page = add(scene(), square(Color{90, 60, 200}, 40)).at(128, 80);
  add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(140, 60, Color{120, 30, 40}))))).at(128, 80);
  Sprite* lamps =
      add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(100, 14, Color{255, 230, 120, 140})))))
          .at(128, 80);
  step();
  EXPECT_TRUE(stage().drawChanges());
  for (int blink = 1; blink <= 12; ++blink) {
    // Past the first few blinks, the page moves under the panel before each.
    if (blink > 6) page->setPosition(page->position() + Vec2{1, 0});
    lamps->setVisible(blink % 2 == 0);
    step();
    ASSERT_TRUE(stage().drawChanges()) << blink;
    const Renderer::Stats stats = renderer().stats();
    // Lamps that go out are copied, and so are those that come on.
    if (blink > 4) {
      EXPECT_EQ(stats.recalled, stats.pixels) << blink;
      EXPECT_EQ(stats.painted, 0) << blink;
    }
    expectTheWholePicture("blink " + std::to_string(blink));
    step();
    EXPECT_FALSE(stage().drawChanges()) << blink;
  }
}

// Where a card slides through, no part is drawn the same twice: while no pose is being copied, none of it is read back
// to be copied later, though the look of a loop drawn again is kept.
TEST_P(RedrawTest, WhatACardSlidesThroughIsNeverReadBack) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* cover = addCoveredCell();
  int blinks = 0;
  const auto blink = [&] {
    cover->setVisible(++blinks % 2 == 0);
    step();
    EXPECT_TRUE(stage().drawChanges()) << blinks;
    return renderer().stats();
  };
  // The cover hidden, shown, and hidden again: that look is taken.
  double taken = 0;
  for (int i = 0; i < 3; ++i) taken += blink().taken;
  ASSERT_GT(taken, 0) << "the loop's look was not taken";
  Sprite* card = add(scene(), square(Color{250, 250, 250}, 40)).at(0, 30);
  for (int frame = 1; frame <= 30; ++frame) {
    card->setPosition({6.0F * static_cast<float>(frame), 30});
    step();
    ASSERT_TRUE(stage().drawChanges()) << frame;
    EXPECT_EQ(renderer().stats().taken, 0) << frame;
  }
  expectTheWholePicture("the card's slide");
  blink();
  EXPECT_GT(blink().recalled, 0) << "the loop's look is gone";
  expectTheWholePicture("the loop copied");
}

// Two bars that cross are drawn again as two parts of the window that overlap where they cross. While their looks are
// copied, a new look of a square there, taken in one part, is not copied in the other before its pixels are read: the
// window shows what a whole drawing does.
TEST_P(RedrawTest, APoseTakenWhereTwoPartsOverlapIsNotCopiedInTheSameFrame) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  const auto bar = [](float width, float height) {
    return make<Sprite>(make<SpriteFrame>(make<Texture>(Image(width, height, colors::White))));
  };
  // They cross over the square from (64, 64) to (128, 128).
  Sprite* across = add(scene(), bar(160, 66)).at(120, 96);
  Sprite* down = add(scene(), bar(66, 130)).at(96, 80);
  step();
  EXPECT_TRUE(stage().drawChanges());
  const auto paint = [&](Color first, Color second, const std::string& what) {
    across->setColor(first);
    down->setColor(second);
    step();
    EXPECT_TRUE(stage().drawChanges()) << what;
    const Renderer::Stats stats = renderer().stats();
    EXPECT_EQ(stats.areas, 2) << what;
    expectTheWholePicture(what);
    return stats;
  };
  const Color red{220, 60, 60, 200};
  const Color green{60, 200, 60, 200};
  double recalled = 0;
  for (int i = 0; i < 6; ++i) {
    recalled += paint(i % 2 ? red : green, i % 2 ? green : red, "look " + std::to_string(i % 2)).recalled;
  }
  ASSERT_GT(recalled, 0) << "the bars' looks were not copied";
  paint(Color{60, 60, 220, 200}, Color{230, 200, 60, 200}, "a new look");
}

// The picture of the parts drawn as before goes once none has been copied for a while, as when the board whose loops
// it served has closed: not in a frame that draws, as letting it go costs as much as drawing a small one, but in the
// next frame that draws nothing.
TEST_P(RedrawTest, ThePictureOfPartsDrawnAsBeforeGoesInAFrameThatDrawsNothing) {
  if (GetParam()) GTEST_SKIP() << "a surface that keeps its picture is drawn into directly";
  Sprite* cover = addCoveredCell();
  double recalled = 0;
  for (int blink = 1; blink <= 8; ++blink) {
    cover->setVisible(blink % 2 == 0);
    step();
    EXPECT_TRUE(stage().drawChanges()) << blink;
    recalled += renderer().stats().recalled;
    step();
    EXPECT_FALSE(stage().drawChanges()) << blink;
  }
  ASSERT_GT(recalled, 0) << "no part was copied";
  // Elsewhere a speck moves on in every frame, none of whose parts comes round to be copied.
  Sprite* speck = add(scene(), square(colors::White, 8)).at(10, 10);
  for (int frame = 1; frame <= 150; ++frame) {
    speck->setPosition({10.0F + static_cast<float>(frame), 10});
    step();
    ASSERT_TRUE(stage().drawChanges()) << frame;
    EXPECT_EQ(renderer().stats().recalled, 0) << frame;
    EXPECT_EQ(renderer().stats().targetsGone, 0) << frame;
  }
  step();
  EXPECT_FALSE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().targetsGone, 1);
  expectTheWholePicture("after the picture went");
}

// What its owner lets go of as it takes it out of the scene, as a hand's cards or a closed screen, is destroyed in a
// frame that draws nothing rather than in the one that draws it gone.
TEST_P(RedrawTest, WhatIsLetGoOfIsDestroyedInAFrameThatDrawsNothing) {
  struct Watched : Sprite {
    Watched(SpriteFrame* frame, bool& gone) : Sprite(frame), gone(gone) {}
    ~Watched() override { gone = true; }
    bool& gone;
  };
  bool gone = false;
  Node* card = add(scene(), make<Watched>(make<SpriteFrame>(make<Texture>(Image(20, 20, colors::Red))), gone));
  place(card).at(60, 120);
  step();
  ASSERT_TRUE(stage().drawChanges());
  letGoWhenIdle(card);
  card->removeFromParent();
  step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_FALSE(gone) << "destroyed in the frame that drew it gone";
  expectTheWholePicture("a picture let go of");
  step();
  EXPECT_FALSE(stage().drawChanges());
  EXPECT_TRUE(gone);
  EXPECT_EQ(waitingToBeDestroyed(), 0u);
}

// A screen that closes as another comes forward is hidden at once, and all in it that acts is held: its actions, timers
// and touch listeners and those below it, and the event listeners that they own. It leaves the scene in a frame that
// draws nothing, and is destroyed in a later one, once the frame in which it left has ended. Cards whose moves have
// ended are only hidden, as nothing in them acts.
TEST_P(RedrawTest, WhatIsRemovedWhenIdleStopsAtOnceAndLeavesInFramesThatDrawNothing) {
  struct Watched : Node {
    Watched(bool& exited, bool& gone) : exited(exited), gone(gone) {}
    ~Watched() override { gone = true; }
    void onExit() override {
      exited = true;
      Node::onExit();
    }
    bool& exited;
    bool& gone;
  };
  bool exited = false;
  bool gone = false;
  Node* screen = add(scene(), make<Watched>(exited, gone));
  Sprite* part = add(screen, square(colors::Red, 20)).at(60, 120);
  bool cardExited = false;
  bool cardGone = false;
  Node* card = add(scene(), make<Watched>(cardExited, cardGone));
  add(card, square(colors::Blue, 20)).at(150, 120);
  int ticks = 0;
  int heard = 0;
  int touched = 0;
  int heardUnowned = 0;
  part->schedule("tick", 0, [&](float) { ++ticks; });
  part->runAction(act::moveBy(10, {50, 0}));
  part->listenToTouches({.began = [&](const Touch&) { return ++touched > 0; }});
  const EventBus::Handle owned = events().listen(
      "ping", [&](Event*) { ++heard; }, part);
  const EventBus::Handle unowned = events().listen("ping", [&](Event*) { ++heardUnowned; });
  step();
  ASSERT_TRUE(stage().drawChanges());
  tap(Vec2(60, 120));
  ASSERT_EQ(touched, 1);
  ASSERT_GT(ticks, 0);

  removeWhenIdle(screen);
  takeOutWhenIdle(card);
  const int ticksThen = ticks;
  const Vec2 placeThen = part->position();
  events().dispatch("ping");
  EXPECT_EQ(heard, 0) << "an event reached a held screen";
  EXPECT_EQ(heardUnowned, 1);
  step();
  EXPECT_TRUE(stage().drawChanges());
  expectTheWholePicture("a screen and a card hidden");
  EXPECT_FALSE(exited) << "left the scene in the frame that drew it gone";
  EXPECT_FALSE(cardExited);
  tap(Vec2(60, 120));
  EXPECT_EQ(touched, 1) << "a touch reached a held screen";
  EXPECT_EQ(ticks, ticksThen) << "a held timer fired";
  EXPECT_EQ(part->position(), placeThen) << "a held action ran";

  step();
  EXPECT_FALSE(stage().drawChanges());
  EXPECT_TRUE(exited);
  EXPECT_TRUE(cardExited);
  EXPECT_FALSE(gone) << "destroyed in the frame in which it left the scene";
  events().remove(owned);
  events().remove(unowned);
  for (int frame = 0; frame < 3 && !gone; ++frame) {
    step();
    EXPECT_FALSE(stage().drawChanges()) << frame;
  }
  EXPECT_TRUE(gone);
  EXPECT_TRUE(cardGone);
  EXPECT_EQ(waitingToBeDestroyed(), 0u);
}

// Our share of a frame is the drawing thread's CPU time: a step that waits moves the wall clock, not that.
TEST_P(RedrawTest, OurCpuShareLeavesOutWaitsAndIsNeverAboveTheWallShare) {
  constexpr auto Nap = std::chrono::milliseconds(2);
  // Falling asleep is not free: the system charges the thread for its own work then, such as handing the processor
  // on, and on a busy machine that grows to a tenth of the nap. What the frame leaves out is the nap less that, read
  // with the thread's clock around the wall clock so that the reads count as work, not as waiting.
  double napWaited = 0;
  scene()->schedule("nap", 0, [this, Nap, &napWaited](float) {
    const double cpuStart = clock::threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(Nap);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    napWaited = wall - (clock::threadCpuSeconds() - cpuStart);
    red->setPosition(red->position() + Vec2(1, 0));
  });
  // The clocks are read a few times a frame, in slightly different moments.
  constexpr double ReadingSlack = 50e-6;
  for (int i = 0; i < 20; ++i) {
    const std::optional<FrameTiming> timing = timeFrame(true);
    ASSERT_TRUE(timing && timing->drew);
    EXPECT_GT(timing->cpuSeconds, 0);
    EXPECT_LE(timing->cpuSeconds, timing->ownSeconds + ReadingSlack);
    EXPECT_GE(timing->ownSeconds - timing->cpuSeconds, napWaited - ReadingSlack);
    // However busy the machine, the nap is mostly a wait.
    EXPECT_GE(napWaited, std::chrono::duration<double>(Nap).count() / 2);
    // Taken while frames are timed, though the game's own loop leaves the thread's clock alone.
    EXPECT_GT(timing->drawn.glCpuSeconds, 0);
    EXPECT_LE(timing->drawn.glCpuSeconds, timing->drawn.glSeconds + ReadingSlack);
  }
  scene()->unschedule("nap");
}

// Showing a frame is the window system's and OpenGL's work, not ours, and a call timed inside it counts once: the
// thread's clock is read by the outermost stopwatch alone.
TEST_P(RedrawTest, ShowingAFrameIsOpenGlsShareCountedOnceHoweverItsCallsNest) {
  constexpr auto Nap = std::chrono::milliseconds(30);
  const double nap = std::chrono::duration<double>(Nap).count();
  red->setPosition(red->position() + Vec2(1, 0));
  step();
  ASSERT_TRUE(stage().drawChanges());
  const double before = renderer().stats().glSeconds;
  renderer().timeShowing([Nap] {
    std::this_thread::sleep_for(Nap);
    renderer().timeOpenGl([Nap] { std::this_thread::sleep_for(Nap); });
  });
  const double added = renderer().stats().glSeconds - before;
  EXPECT_GE(added, 2 * nap);
  EXPECT_LT(added, 3 * nap);
}

TEST_P(RedrawTest, TheLoopRestsWhileNothingIsDueAndStillKeepsTheTime) {
  const uint64_t drawn = stage().framesDrawn();
  const uint64_t frame = clock::frameCount();
  scene()->scheduleOnce("end", 1, [] { stage().quit(); });
  const auto start = std::chrono::steady_clock::now();
  stage().run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_THAT(took.count(), testing::AllOf(testing::Gt(0.9), testing::Lt(2.0)));
  EXPECT_THAT(clock::frameCount() - frame, testing::AllOf(testing::Ge(60u), testing::Le(66u)));
  EXPECT_EQ(stage().framesDrawn(), drawn);
}

// What waits for the end of a frame, as the messages that it sends to the server, is done in the wake that stepped the
// frame, though nothing is drawn: a still screen does not hold it until something changes.
TEST_P(RedrawTest, WhatWaitsForTheFrameEndIsDoneInItsWakeThoughNothingIsDrawn) {
  step(60);
  stage().window()->readEvents();
  const uint64_t drawn = stage().framesDrawn();
  std::optional<uint64_t> askedIn;
  std::optional<uint64_t> doneIn;
  scene()->scheduleOnce("ask", 0.5f, [&] {
    askedIn = stage().wakes();
    stage().afterFrame([&] { doneIn = stage().wakes(); });
  });
  scene()->scheduleOnce("end", 1, [] { stage().quit(); });
  stage().run();
  ASSERT_TRUE(askedIn);
  EXPECT_EQ(doneIn, askedIn);
  EXPECT_EQ(stage().framesDrawn(), drawn);
}

// A call made in every frame that changes nothing keeps its time, but is stepped in bursts on the beat of the loops,
// not one wake a frame once the last drawing is a beat ago.
TEST_P(RedrawTest, ACallInEveryFrameThatChangesNothingWakesTheLoopOnlyOnTheBeat) {
  step(60);
  // The window's own events of its opening, after which the loop would step on time for a while.
  stage().window()->readEvents();
  int calls = 0;
  scene()->schedule("count", 0, [&calls](float) { ++calls; });
  scene()->scheduleOnce("end", 2, [] { stage().quit(); });
  const uint64_t wakes = stage().wakes();
  const uint64_t drawn = stage().framesDrawn();
  stage().run();
  EXPECT_THAT(calls, testing::AllOf(testing::Ge(120), testing::Le(132)));
  EXPECT_LE(stage().wakes() - wakes, 2u * Stage::LoopsPerSecond + 3);
  EXPECT_EQ(stage().framesDrawn(), drawn);
}

// A movement wholly under an opaque screen, as the hall's carousel turning under a dialog, keeps its time but is
// stepped on the beat of the loops rather than in a wake a frame, and draws nothing. Beside a loop that shows, as under
// a board whose lamps blink, the frames that step the movement would draw the loop's poses between its beats, and
// follow the movement frame by frame once they did: the loop is drawn on its beat, and on its beat alone.
TEST_P(RedrawTest, AMovementUnderAnOpaqueScreenWakesTheLoopOnlyOnTheBeat) {
  Node* page = add(scene(), square(colors::Green, 30)).at(60, 60);
  add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(160, 160, colors::Gray))))).anchor(0, 0);
  step(60);
  EXPECT_TRUE(stage().drawChanges());
  // Two seconds of the stage's own loop, in the first of which the page moves so far.
  const auto moveUnder = [&](Vec2 by, uint64_t leastDrawn, uint64_t mostDrawn, const std::string& what) {
    step(60);
    stage().window()->readEvents();
    const Vec2 to = page->position() + by;
    page->runAction(act::moveBy(1, by));
    scene()->scheduleOnce("end", 2, [] { stage().quit(); });
    const uint64_t wakes = stage().wakes();
    const uint64_t drawn = stage().framesDrawn();
    stage().run();
    stage().cancelQuit();
    EXPECT_EQ(page->position(), to) << what;
    EXPECT_LE(stage().wakes() - wakes, 2u * Stage::LoopsPerSecond + 3) << what;
    EXPECT_THAT(stage().framesDrawn() - drawn, testing::AllOf(testing::Ge(leastDrawn), testing::Le(mostDrawn))) << what;
  };
  moveUnder({40, 0}, 0, 0, "alone");
  expectTheWholePicture("a movement under a screen");
  Node* lamp = add(scene(), square(colors::White, 10)).at(200, 40);
  lamp->runAction(act::forever(act::sequence(act::moveBy(0.5f, {20, 0}), act::moveBy(0.5f, {-20, 0}))));
  // Drawn where it was added, and then where its loop took it.
  for (int beat = 0; beat < 2; ++beat) {
    step(30);
    EXPECT_TRUE(stage().drawChanges());
  }
  moveUnder({-40, 0}, 2u * Stage::LoopsPerSecond - 2, 2u * Stage::LoopsPerSecond + 1, "beside a loop");
}

// A change that a timer or an action made is drawn in the frame that made it, and the loop then rests until the next
// one is due rather than waking frame by frame for a while: nothing else carries such a change on. An action that
// takes a new pose only so often wakes it for those poses alone. One that a call made in every frame showed is followed
// frame by frame, as that call may well go on with it, though it changes nothing in some of those frames.
TEST_P(RedrawTest, AfterAChangeTheLoopWakesOnlyForWhatIsDue) {
  const auto nudge = [this] { red->setPosition(red->position() + Vec2(1, 0)); };
  int calls = 0;
  struct Case {
    const char* what;
    std::function<void()> start;
    uint64_t leastDrawn, mostDrawn, mostWakes;
  };
  const Case cases[] = {
      {"a timer", [&] { red->schedule("nudge", 0.25f, [&](float) { nudge(); }); }, 3, 4, 8},
      {"an action",
       [&] {
         red->runAction(act::moveBy(0.25f, {15, 0}));
       },
       14, 16, 22},
      {"an action posed 20 times a second",
       [&] {
         red->runAction(act::posedAt(20, act::moveBy(0.5f, {10, 0})));
       },
       9, 11, 14},
      {"a call in every frame",
       [&] {
         calls = 0;
         red->schedule("nudge", 0, [&](float) {
           if (++calls % 3 == 0 && calls <= 45) nudge();
         });
       },
       14, 16, 70},
      // A tip that shows, stays and goes: the wait takes no frames of its own.
      {"a wait between two actions",
       [&] {
         red->runAction(act::sequence(act::moveBy(0.1f, {6, 0}), act::delay(0.6f), act::moveBy(0.1f, {6, 0})));
       },
       10, 14, 20},
  };
  for (const Case& c : cases) {
    step(60);
    stage().window()->readEvents();
    c.start();
    scene()->scheduleOnce("end", 1, [] { stage().quit(); });
    const uint64_t wakes = stage().wakes();
    const uint64_t drawn = stage().framesDrawn();
    stage().run();
    stage().cancelQuit();
    red->unschedule("nudge");
    EXPECT_THAT(stage().framesDrawn() - drawn, testing::AllOf(testing::Ge(c.leastDrawn), testing::Le(c.mostDrawn)))
        << c.what;
    EXPECT_LE(stage().wakes() - wakes, c.mostWakes) << c.what;
  }
  expectTheWholePicture("the nudges");
}

// Work that another thread hands over with a wake, which the frames take one item at a time, asking for the next frame
// while items are left, is all taken in the frames right after the wake rather than on the next beat of the loops; and
// the wake itself is not followed frame by frame once it is.
TEST_P(RedrawTest, WorkHandedOverWithAWakeIsTakenInTheFramesRightAfterIt) {
  std::mutex mutex;
  std::deque<int> items;
  std::vector<std::chrono::steady_clock::time_point> taken;
  scene()->schedule("take", 0, [&](float) {
    const std::lock_guard lock(mutex);
    if (items.empty()) return;
    items.pop_front();
    taken.push_back(std::chrono::steady_clock::now());
    if (!items.empty()) scheduler().askForNextFrame();
  });
  // The work comes on a beat, so that the next is as far off as it can be.
  step(60);
  red->setPosition({50, 40});
  step();
  ASSERT_TRUE(stage().drawChanges());
  stage().window()->readEvents();
  std::thread handing;
  std::chrono::steady_clock::time_point handed;
  scene()->scheduleOnce("hand", 36 * clock::FrameSeconds, [&] {
    handing = std::thread([&] {
      {
        const std::lock_guard lock(mutex);
        items = {1, 2, 3};
        handed = std::chrono::steady_clock::now();
      }
      scheduler().wake();
    });
  });
  scene()->scheduleOnce("end", 1.5f, [] { stage().quit(); });
  const uint64_t wakes = stage().wakes();
  stage().run();
  handing.join();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_LT(taken.back() - handed, std::chrono::milliseconds(120));
  // The call in every frame on the loops' beat, the hand and the end, the wake and the items.
  EXPECT_LE(stage().wakes() - wakes, 1.5 * Stage::LoopsPerSecond + 2 + 4);
}

// A card's face: a soft edge, rounded corners and an opaque inside whose colours change from pixel to pixel, so that a
// part drawn from the wrong place of the picture shows.
Texture* cardFace(int width, int height) {
  constexpr int Radius = 8;
  Image face(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int dx = std::max({Radius - column, column - (width - 1 - Radius), 0});
      const int dy = std::max({Radius - row, row - (height - 1 - Radius), 0});
      const int inset = std::min({column, row, width - 1 - column, height - 1 - row});
      if (dx * dx + dy * dy > Radius * Radius) continue;
      const auto shade = static_cast<uint8_t>(column * 7 + row * 3);
      face.at(column, row) = inset < 2 ? Color{0, 0, 0, 40} : Color{255, shade, static_cast<uint8_t>(255 - shade)};
    }
  }
  return make<Texture>(std::move(face));
}

// What an opaque card hides of the one before it is not drawn, and the window shows exactly what a whole drawing does
// while the hand is dealt, sorted and flown over.
TEST_P(RedrawTest, AHandPaintsLittleMoreThanWhatShowsOfIt) {
  constexpr int Cards = 12;
  constexpr float Step = 12;
  constexpr Size Face{40, 54};
  stage().draw();
  const double withoutHand = renderer().stats().painted;
  Texture* face = cardFace(80, 108);
  Texture* mark = make<Texture>(Image(8, 8, colors::Black));
  Node* hand = add(scene(), group()).at(20, 60);
  std::vector<Sprite*> cards;
  for (int i = 0; i < Cards; ++i) {
    Sprite* card = add(hand, make<Sprite>(make<SpriteFrame>(face, Rect({}, Face * 2), "")))
                       .at(i * Step, i == 5 ? 10 : 0)
                       .scale(0.5f)
                       .anchor({0, 0});
    // One mark in the corner that shows, one in the middle that the next card hides.
    add(card, make<Sprite>(make<SpriteFrame>(mark, Rect(0, 0, 8, 8), ""))).at(10, 96);
    add(card, make<Sprite>(make<SpriteFrame>(mark, Rect(0, 0, 8, 8), ""))).at(50, 54).scale(2);
    cards.push_back(card);
  }
  cards.back()->setScaleX(-0.5f);
  cards.back()->setX(cards.back()->x() + Face.width);
  step();
  stage().draw();
  const double shows = ((Cards - 1) * Step + Face.width) * Face.height + Face.width * 10;
  EXPECT_LE(renderer().stats().painted - withoutHand, 1.5 * shows);
  expectTheWholePicture("dealing");

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"sorting", [&] { cards[5]->setY(0); }},
      {"a card flying over the hand",
       [&] {
         cards[2]->setZ(1);
         cards[2]->setPosition({57.5f, 20.25f});
       }},
      {"flying on",
       [&] {
         cards[2]->setPosition({83.75f, 3.5f});
       }},
      {"a dimmed card", [&] { cards[7]->setOpacity(200); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
  }
}

// A card flying over a hand hides there what its picture hides where it now is, also when it turns to another picture
// of its sheet at the same size, to the same place of another sheet, or over.
TEST_P(RedrawTest, AFlyingCardHidesWhatItsPictureNowHides) {
  constexpr Size Side{80, 108};
  // Side by side: a picture opaque on its left and clear on its right, and a frame's border around a clear middle.
  const auto sheet = [&](bool swapped) {
    Image picture(static_cast<int>(Side.width) * 2, static_cast<int>(Side.height), Color{0, 0, 0, 0});
    for (int row = 0; row < picture.height; ++row) {
      for (int column = 0; column < picture.width; ++column) {
        const bool right = (column >= Side.width) != swapped;
        const int x = column % static_cast<int>(Side.width);
        const int inset = std::min({x, row, static_cast<int>(Side.width) - 1 - x, picture.height - 1 - row});
        if (right ? inset < 6 : x < 48) picture.at(column, row) = Color{static_cast<uint8_t>(x * 3), 90, 200};
      }
    }
    return RefPtr<Texture>(make<Texture>(std::move(picture)));
  };
  const RefPtr<Texture> face = cardFace(80, 108);
  const RefPtr<Texture> cards = sheet(false);
  const RefPtr<Texture> swapped = sheet(true);
  Node* hand = add(scene(), group()).at(10, 40);
  for (int i = 0; i < 10; ++i)
    add(hand, make<Sprite>(make<SpriteFrame>(face.get()))).anchor({0, 0}).at(i * 14, 0).scale(0.5f);
  Sprite* flying = add(scene(), make<Sprite>(make<SpriteFrame>(cards.get(), Rect({}, Side), "")))
                       .anchor({0, 0})
                       .at(12, 50)
                       .scale(0.5f);
  step();
  EXPECT_TRUE(stage().drawChanges());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"flying on", [] {}},
      {"turned to the other picture of its sheet",
       [&] {
         flying->setFrame(make<SpriteFrame>(cards.get(), Rect({Side.width, 0}, Side), ""));
       }},
      {"turned back", [&] { flying->setFrame(make<SpriteFrame>(cards.get(), Rect({}, Side), "")); }},
      {"the same place of another sheet",
       [&] { flying->setFrame(make<SpriteFrame>(swapped.get(), Rect({}, Side), "")); }},
      {"mirrored", [&] { flying->setScaleX(-0.5f); }},
      {"its picture flipped", [&] { flying->setFlippedX(true); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    flying->setPosition(flying->position() + Vec2{13.25f, 0.5f});
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
  }
}

// A picture cut around the opaque one over it shows in each piece the pixels that it shows whole, however it is
// mirrored; drawn whole, and again in part as it moves.
TEST_P(RedrawTest, APictureCutAroundACoverShowsItsOwnPixelsWhicheverWayItIsMirrored) {
  // Held past each table's end, as the next draws it again.
  const RefPtr<Texture> face = cardFace(80, 108);
  for (const Mirroring& mirroring : Mirrorings) {
    const char* name = mirroring.name;
    Node* table = add(scene(), group()).at(10, 20);
    Sprite* card = add(table, make<Sprite>(make<SpriteFrame>(face.get()))).at(40, 54).get();
    mirroring.apply(card, {0.5f, 0.5f});
    // Over its right part, and over its top right corner.
    add(table, make<Sprite>(make<SpriteFrame>(face.get()))).at(54, 54).scale(0.5f);
    add(table, make<Sprite>(make<SpriteFrame>(face.get()))).at(48, 96).scale(0.5f);
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
    card->setPosition({41.5f, 52.75f});
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(std::string(name) + ", moved");
    table->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// A part redrawn over a pile of cards, as a deck being dealt, leaves out the cards that those over them hide whole and
// draws every edge that peeks out between them, however little; so does the whole window, drawn again.
TEST_P(RedrawTest, APartRedrawnOverAPileShowsWhatPeeksOutOfIt) {
  constexpr int Cards = 16;
  const RefPtr<Texture> face = cardFace(80, 108);
  Node* backdrop = scene()->children().front();
  const struct {
    const char* name;
    Vec2 offset;  // From each card to the next one over it.
  } piles[] = {
      {"squared up", {0, 0}},       {"a pixel apart", {1, 0}},          {"a fraction of a pixel apart", {0.25f, -0.5f}},
      {"fanned as a hand", {9, 0}}, {"dealt down and across", {-3, 2}},
  };
  for (const auto& [name, offset] : piles) {
    Node* pile = add(scene(), group()).at(70, 30);
    for (int i = 0; i < Cards; ++i) {
      add(pile, make<Sprite>(make<SpriteFrame>(face.get())))
          .anchor({0, 0})
          .at(offset * static_cast<float>(i))
          .scale(0.5f);
    }
    Sprite* marker = add(pile, square(colors::White, 6)).at(20, 27).get();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
    for (const Vec2 place : {Vec2{30.5f, 20.25f}, Vec2{44, 38}}) {
      marker->setPosition(place);
      step();
      EXPECT_TRUE(stage().drawChanges()) << name;
      EXPECT_GT(renderer().stats().areas, 0) << name;
      expectTheWholePicture(std::string(name) + ", a part redrawn");
    }
    backdrop->setColor(backdrop->color() == colors::White ? Color{200, 200, 200} : colors::White);
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    EXPECT_EQ(renderer().stats().areas, 0) << name;
    expectTheWholePicture(std::string(name) + ", drawn again whole");
    pile->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// The edge of a pile whose cards lie a pixel apart, as a deck spread out, peeks out in strips that each card over it
// would cut across again: a part redrawn over it, as its top card slides on, draws each card in a few pieces, not in
// one more for each card over it.
TEST_P(RedrawTest, APileSpreadAPixelApartIsDrawnInAFewPiecesACard) {
  constexpr int Cards = 16;
  const RefPtr<Texture> face = cardFace(80, 108);
  Node* pile = add(scene(), group()).at(70, 30);
  Sprite* top = nullptr;
  for (int i = 0; i < Cards; ++i) {
    top = add(pile, make<Sprite>(make<SpriteFrame>(face.get()))).anchor({0, 0}).at(i, 0).scale(0.5f);
  }
  step();
  EXPECT_TRUE(stage().drawChanges());
  top->setX(top->x() + 1);
  step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_GT(renderer().stats().areas, 0);
  EXPECT_LE(renderer().stats().quads, 3 * Cards);
  expectTheWholePicture("the top card slid on");
}

// A picture that counts how often it is drawn.
class CountedSprite : public Sprite {
 public:
  CountedSprite(SpriteFrame* frame, int& draws) : Sprite(frame), draws_(draws) {}

 protected:
  void draw(Renderer& renderer, const DrawState& state) override {
    ++draws_;
    Sprite::draw(renderer, state);
  }

 private:
  int& draws_;
};

// A node that did not change, or only moved itself, under a parent that moved, is drawn where a drawing of it there
// draws it: its quads are moved along where that gives the same, and it is collected anew where it does not, as for a
// text kept on whole pixels, a clip that lies where its node does, a picture that a clip around it hid, a picture drawn
// from another origin than its node's, and what lies below a node after its quads were moved.
TEST_P(RedrawTest, WhatAMovedParentCarriesIsDrawnWhereItsNodesWouldDrawIt) {
  const RefPtr<Texture> face = cardFace(40, 54);
  const auto picture = [&] { return make<Sprite>(make<SpriteFrame>(face.get())); };
  // Of the pictures whose quads are moved along rather than drawn again.
  int draws = 0;
  struct Case {
    const char* name;
    // Puts what the parent carries under it. What it returns, if anything, changes with the last move.
    std::function<std::function<void()>(Node* parent)> build;
  };
  const Case cases[] = {
      {"pictures, one mirrored, and a polygon",
       [&](Node* parent) {
         Node* carried = add(parent, group());
         add(carried, make<CountedSprite>(make<SpriteFrame>(face.get()), draws)).at(20, 27);
         add(carried, make<CountedSprite>(make<SpriteFrame>(face.get()), draws)).at(45, 30).scale(-0.5f, 0.75f);
         auto* corner = make<Shape>();
         corner->addRect({0, 0, 12, 7}, colors::Yellow);
         add(carried, corner).at(3, 40);
         return std::function<void()>();
       }},
      {"a text",
       [&](Node* parent) {
         // On whole pixels where it is first drawn.
         add(add(parent, group()), label("够级", 14)).anchor(anchors::BottomLeft).at(30, 20);
         return std::function<void()>();
       }},
      {"a clip",
       [&](Node* parent) {
         Node* clipped = add(add(parent, group()), group({30, 30})).at(5, 5);
         clipped->setClipsChildren(true);
         add(clipped, picture()).at(20, 20);
         return std::function<void()>();
       }},
      {"a picture hidden by a clip around it",
       [&](Node* parent) {
         // The clip around the parent stays, and the second picture, beyond its left side, moves into it.
         Node* clip = add(scene(), group({60, 60})).at(10, 10);
         clip->setClipsChildren(true);
         const RefPtr<Node> kept = parent;
         parent->removeFromParent();
         add(clip, parent).at(0, 0);
         Node* carried = add(parent, group());
         add(carried, picture()).at(20, 20);
         add(carried, picture()).at(-22, 20);
         return std::function<void()>();
       }},
      {"a mirrored nine-slice",
       [&](Node* parent) {
         auto* panel = make<NineSlice>(make<SpriteFrame>(face.get()));
         panel->setSize({50, 30});
         panel->setFlippedX(true);
         add(add(parent, group()), panel).at(30, 20);
         return std::function<void()>();
       }},
      {"a picture that moves as well",
       [&](Node* parent) {
         Node* carried = add(add(parent, group()), picture()).at(25, 30);
         return std::function<void()>([carried] { carried->setPosition(carried->position() + Vec2(-4.6f, 3.1f)); });
       }},
      {"a picture below one whose quads were moved",
       [&](Node* parent) {
         Sprite* carried = add(parent, picture()).at(25, 30);
         add(carried, picture()).at(10, 10).scale(0.5f);
         return std::function<void()>([carried] { carried->setTexture(make<Texture>(Image(40, 54, colors::Blue))); });
       }},
  };
  // From where it starts, the last back there: what the nodes below it kept of the first drawing is not where they
  // lie now.
  const Vec2 moves[] = {{6.3f, 2.7f}, {3.4f, 4.25f}, {0, 0}};
  for (const Case& each : cases) {
    Node* parent = add(scene(), group()).at(100, 60);
    const std::function<void()> lastly = each.build(parent);
    const Vec2 start = parent->position();
    step();
    EXPECT_TRUE(stage().drawChanges()) << each.name;
    for (size_t i = 0; i < std::size(moves); ++i) {
      parent->setPosition(start + moves[i]);
      if (i + 1 == std::size(moves) && lastly) lastly();
      step();
      const int drawnBefore = draws;
      EXPECT_TRUE(stage().drawChanges()) << each.name;
      EXPECT_EQ(draws, drawnBefore) << each.name;
      expectTheWholePicture(std::string(each.name) + ", moved " + std::to_string(i + 1) + " times");
    }
    Node* root = parent;
    while (root->parent() != scene()) root = root->parent();
    root->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// What did not change is not drawn again, however it is drawn around what changes: a mask's picture, which sets its
// bit and clears it again, while what it masks moves; a node moved to another parent, where it lies as it did or
// elsewhere. One that must be drawn anew is, as when it lies at another scale, or when the drawing that last drew it
// was not the last.
TEST_P(RedrawTest, WhatDidNotChangeIsNotDrawnAgainAroundWhatDid) {
  int draws = 0;
  const RefPtr<Texture> face = cardFace(40, 54);
  const auto counted = [&] { return make<CountedSprite>(make<SpriteFrame>(face.get()), draws); };
  // A counted picture, with a small one on it, in the first of two parents, which take it in turn.
  const auto betweenTwo = [&](Node* holder, Transform second) {
    Node* first = add(holder, group());
    Node* other = add(holder, group()).at(second.origin).scale(second.xAxis.x, second.yAxis.y);
    Sprite* moving = add(first, counted()).at(20, 27);
    add(moving, square(colors::Yellow, 8)).at(5, 5);
    return std::function<void(int)>([=](int i) { (i % 2 == 0 ? other : first)->takeChild(moving); });
  };
  const Changing cases[] = {
      {"a mask whose masked picture moves",
       [&](Node* holder) {
         auto* clipper = add(holder, make<Clipper>(counted())).get();
         Sprite* masked = add(clipper, square(colors::Yellow, 30)).at(10, 10);
         return std::function<void(int)>([masked](int) { masked->setPosition(masked->position() + Vec2(3, 2)); });
       },
       0},
      {"a picture moved to another parent that lies where the first does",
       [&](Node* holder) { return betweenTwo(holder, {}); }, 0},
      {"a picture moved to another parent that lies elsewhere",
       [&](Node* holder) {
         return betweenTwo(holder, Transform::translation({13.5f, -6.25f}));
       },
       0},
      {"a picture moved to another parent that lies at another scale",
       [&](Node* holder) { return betweenTwo(holder, Transform::scaling(1.5f, 1.5f)); }, 1},
      {"a picture moved to another parent after a drawing that took its first whole, and more before it",
       [&](Node* holder) {
         const std::function<void(int)> move = betweenTwo(holder, {});
         return std::function<void(int)>([this, move](int i) {
           // Under the backdrop, it moves all that comes after it among the quads.
           add(scene(), square(colors::White, 6)).z(-1).at(200 - i * 8, 150);
           step();
           stage().drawChanges();
           move(i);
         });
       },
       1},
  };
  // What lies as it did draws nothing.
  expectEachChange(cases, draws);
}

// A node whose tint alone changes keeps its quads, which take the new tint, as a fading label's do, while what lies on
// it stays as it was. Quads tinted otherwise, as a text's of a colour of its own, or where a channel of the tint at
// nought hides that colour, or an outline too faint to be drawn at all, are drawn anew, as are those of a node that
// passes its tint on or that fades out and in.
TEST_P(RedrawTest, ANodeWhoseTintAloneChangesKeepsItsQuads) {
  int draws = 0;
  const RefPtr<Texture> face = cardFace(40, 54);
  const auto counted = [&](Node* holder) {
    Sprite* picture = add(holder, make<CountedSprite>(make<SpriteFrame>(face.get()), draws)).at(30, 30);
    add(picture, square(colors::Yellow, 8)).at(5, 5);
    return picture;
  };
  const auto coloured = [&](Node* holder) {
    Label* text = add(holder, label("够级", 20)).at(30, 30);
    text->setTextColor({250, 200, 60});
    return text;
  };
  const auto fades = [](Node* node) {
    return std::function<void(int)>([node](int i) { node->setOpacity(200 - 60 * i); });
  };
  const Changing cases[] = {
      {"a picture faded", [&](Node* holder) { return fades(counted(holder)); }, 0},
      {"a picture re-coloured as it moves",
       [&](Node* holder) {
         Sprite* picture = counted(holder);
         return std::function<void(int)>([picture](int i) {
           picture->setColor(i % 2 == 0 ? Color{90, 160, 250} : Color{250, 120, 40});
           picture->setPosition(picture->position() + Vec2(3.5f, -2));
         });
       },
       0},
      {"a picture that passes its opacity on, faded",
       [&](Node* holder) {
         Sprite* picture = counted(holder);
         picture->setCascadesOpacity(true);
         return fades(picture);
       },
       1},
      {"a picture faded out and in",
       [&](Node* holder) {
         Sprite* picture = counted(holder);
         return std::function<void(int)>([picture](int i) { picture->setOpacity(i % 2 == 0 ? 0 : 255); });
       },
       1},
      {"a text of a colour of its own, faded", [&](Node* holder) { return fades(coloured(holder)); }, 0},
      {"a text whose outline, too faint to be seen, shows once it is faded in",
       [&](Node* holder) {
         Label* text = add(holder, label("够级", 20)).at(30, 30);
         text->setOutline({20, 40, 200, 128}, 2);
         text->setOpacity(1);
         return std::function<void(int)>([text](int i) { text->setOpacity(i % 2 == 0 ? 255 : 1); });
       },
       0},
      {"a text of a colour of its own under a black tint, made white",
       [&](Node* holder) {
         Label* text = coloured(holder);
         text->setColor(colors::Black);
         return std::function<void(int)>([text](int i) { text->setColor(i % 2 == 0 ? colors::White : colors::Black); });
       },
       0},
  };
  expectEachChange(cases, draws);
}

// A frame's picture: an opaque border around a clear middle.
Texture* frame(int side, int border) {
  Image picture(side, side, Color{0, 0, 0, 0});
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      if (std::min({row, column, side - 1 - row, side - 1 - column}) < border) picture.at(column, row) = colors::Red;
    }
  }
  return make<Texture>(std::move(picture));
}

// A change in a part of the window draws there neither what opaque pictures drawn later hide, however large it is, as
// the window's backdrop under the opaque parts of a panel or a panel under a masked picture, nor the clear middle of a
// frame. The mask itself is drawn, into the stencil.
TEST_P(RedrawTest, APartRedrawnLeavesOutWhatIsHiddenThereAndWhatIsClear) {
  const struct {
    const char* name;
    std::function<void(Node*)> fill;
    double mostPaintedPerPixel;
  } panels[] = {
      {"opaque parts",
       [](Node* panel) {
         for (const Vec2 corner : {Vec2{0, 0}, Vec2{36, 0}, Vec2{0, 36}, Vec2{36, 36}}) {
           add(panel, square(colors::Blue, 36)).anchor({0, 0}).at(corner);
         }
       },
       1.25},
      {"a frame",
       [](Node* panel) {
         add(panel, make<Sprite>(make<SpriteFrame>(frame(72, 4)))).anchor({0, 0});
       },
       1.25},
      {"a masked picture",
       [](Node* panel) {
         add(panel, square(colors::Blue, 72)).anchor({0, 0});
         Clipper* clipper = add(panel, make<Clipper>(place(square(colors::Black, 72)).anchor({0, 0}).get())).get();
         clipper->setAlphaThreshold(0);
         add(clipper, square(colors::Green, 72)).anchor({0, 0});
       },
       2.25},
  };
  for (const auto& [name, fill, mostPaintedPerPixel] : panels) {
    Node* panel = add(scene(), group()).at(2, 86);
    fill(panel);
    Sprite* marker = add(panel, square(colors::White, 34)).at(18, 18);
    step();
    EXPECT_TRUE(stage().drawChanges());
    for (const Vec2 place : {Vec2{36, 36}, Vec2{54.5f, 54.25f}}) {
      marker->setPosition(place);
      step();
      EXPECT_TRUE(stage().drawChanges());
      EXPECT_LE(renderer().stats().painted, renderer().stats().pixels * mostPaintedPerPixel) << name << " " << place.x;
      expectTheWholePicture(name);
    }
    panel->removeFromParent();
    step();
    stage().drawChanges();
  }
}

// A part redrawn is cleared to the backdrop only where no opaque picture covers all of it: over a picture that fills
// the window a move clears nothing, and with that picture gone the backdrop is cleared where the square was.
TEST_P(RedrawTest, APartRedrawnIsClearedOnlyWhereTheBackdropShows) {
  scene()->children().front()->removeFromParent();
  Node* backdrop = add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(240, 160, Color{20, 110, 90})))))
                       .anchor({0, 0})
                       .z(-1)
                       .get();
  // The pixels cleared by each move of the square, which draws the right picture.
  const auto clearedByMoves = [&](const std::string& over) {
    std::vector<double> cleared;
    for (const Vec2 place : {Vec2{60, 50}, Vec2{70.5f, 44.25f}}) {
      red->setPosition(place);
      step();
      EXPECT_TRUE(stage().drawChanges());
      EXPECT_LE(renderer().stats().cleared, renderer().stats().pixels);
      cleared.push_back(renderer().stats().cleared);
      expectTheWholePicture("a move over " + over);
    }
    return cleared;
  };
  step();
  EXPECT_TRUE(stage().drawChanges());
  EXPECT_THAT(clearedByMoves("the picture"), testing::Each(0));
  backdrop->removeFromParent();
  step();
  EXPECT_TRUE(stage().drawChanges());
  expectTheWholePicture("the picture taken away");
  EXPECT_THAT(clearedByMoves("the backdrop"), testing::Each(testing::Gt(0)));
}

// A picture with rounded corners: opaque but for the clear corners.
Texture* rounded(int side, int radius) {
  Image picture(side, side, colors::White);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const int x = std::max({radius - column, column - (side - 1 - radius), 0});
      const int y = std::max({radius - row, row - (side - 1 - radius), 0});
      if (x * x + y * y > radius * radius) picture.at(column, row) = Color{0, 0, 0, 0};
    }
  }
  return make<Texture>(std::move(picture));
}

// Pages that slide through a mask with rounded corners, as a banner's do, are tested against the stencil, and the
// mask's picture is written to it, only along the mask's edges, where its corners may hide them: a software rasteriser
// tests a pixel far more slowly than it fills one. Each frame still shows what a whole drawing does.
TEST_P(RedrawTest, PagesSlidingThroughARoundedMaskAreTestedOnlyAlongItsEdges) {
  constexpr float Side = 150;
  Clipper* banner =
      add(scene(),
          make<Clipper>(
              place(make<Sprite>(make<SpriteFrame>(rounded(static_cast<int>(Side), 20)))).anchor({0, 0}).get()))
          .at(60, 5)
          .get();
  banner->setAlphaThreshold(0);
  Sprite* shown = add(banner, square(colors::Blue, Side)).anchor({0, 0}).get();
  Sprite* next = add(banner, square(colors::Red, Side)).anchor({0, 0}).at(Side, 0).get();
  add(banner, square(colors::White, 6)).at(75, 8);
  step();
  EXPECT_TRUE(stage().drawChanges());
  expectTheWholePicture("the banner shown");
  for (int frame = 1; frame <= 8; ++frame) {
    const float slid = 18.7f * static_cast<float>(frame);
    shown->setX(-slid);
    next->setX(Side - slid);
    step();
    EXPECT_TRUE(stage().drawChanges());
    const Renderer::Stats& stats = renderer().stats();
    EXPECT_GT(stats.tested, 0) << "the corners are masked";
    EXPECT_LE(stats.tested, stats.painted * 0.5) << "frame " << frame;
    expectTheWholePicture("a slide's frame " + std::to_string(frame));
  }
}

// What is only added over what the window shows, as a dialog's shade, panel and text, is drawn over the kept picture,
// and the shade not under the opaque panel. Quads added under others, or into a mask that was there, and quads taken
// away, are drawn again with what lies under them there.
TEST_P(RedrawTest, WhatIsAddedOnTopIsDrawnOverTheKeptPicture) {
  constexpr double Window = 240 * 160;
  const struct {
    const char* name;
    std::function<void()> underIt;
    double mostWindows;
  } openings[] = {
      {"a dialog", [] {}, 1.1},
      // What changes under it as it opens, even within a mask that was there, is drawn again in its own place alone.
      {"a dialog over a picture into a mask", [&] { add(inMask->parent(), square(colors::Blue, 20)).at(30, 30); },
       1.25},
  };
  for (const auto& [name, underIt, mostWindows] : openings) {
    Node* dialog = add(scene(), group()).get();
    add(dialog, make<ColorLayer>(Color{0, 0, 0, 150}));
    add(dialog, square(colors::Blue, 100)).at(120, 80);
    add(dialog, label("确定", 20)).at(120, 80);
    underIt();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    EXPECT_LE(renderer().stats().painted, Window * mostWindows) << name;
    expectTheWholePicture(name);
    dialog->removeFromParent();
    step();
    EXPECT_TRUE(stage().drawChanges());
    expectTheWholePicture(std::string(name) + " closed");
  }

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a translucent picture",
       [&] {
         add(scene(), square(Color{250, 200, 0, 120}, 50)).at(60, 60);
       }},
      {"a picture under another", [&] { add(red, square(colors::White, 40)).at(15, 15).z(-1); }},
      {"a picture taken away and another added",
       [&] {
         blue->removeFromParent();
         add(red, square(colors::Green, 12)).at(10, 10);
       }},
      {"a masked picture",
       [&] {
         Shape* disc = make<Shape>();
         disc->addCircle({15, 15}, 15);
         Clipper* masked = add(scene(), make<Clipper>(disc)).at(20, 110).get();
         add(masked, square(colors::Red, 30)).at(15, 15);
       }},
      {"a picture into a mask that was there", [&] { add(inMask->parent(), square(colors::Blue, 20)).at(30, 30); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    step();
    EXPECT_TRUE(stage().drawChanges()) << name;
    expectTheWholePicture(name);
  }
}

// A picture added under one that stays, as a cell's cover under the glass of a board, is drawn once, with all that
// lies where it does, rather than over the kept picture first as well.
TEST_P(RedrawTest, APictureAddedUnderOneThatStaysIsDrawnOnce) {
  constexpr float Side = 20;
  Node* under = add(scene(), group()).get();
  add(scene(), square(Color{250, 200, 0, 120}, 60)).at(60, 60);
  step();
  stage().drawChanges();
  for (const float x : {50.f, 70.f}) {
    add(under, square(colors::White, Side)).at(x, 60);
    step();
    EXPECT_TRUE(stage().drawChanges());
    // The picture, which hides the backdrop, and the one over it.
    EXPECT_LE(renderer().stats().painted, 2 * Side * Side) << x;
    expectTheWholePicture("a picture added under another at " + std::to_string(x));
  }
}

// Drawing out of sight in each way, a way at a time with frames between, leaves what the window shows and how the next
// changes are drawn as they were: a still frame draws nothing, and a changed one the right picture.
TEST_P(RedrawTest, PreparingTheDrawingStatesLeavesTheWindowAsItWas) {
  const std::pair<const char*, std::function<void(int)>> changes[] = {
      {"nothing", [](int) {}},
      {"a move",
       [&](int turn) {
         red->setPosition({40.0f + static_cast<float>(turn % 7) * 10, 50});
       }},
      {"a move inside a mask",
       [&](int turn) {
         inMask->setPosition({10, 20.0f + static_cast<float>(turn % 5)});
       }},
      {"a grey picture", [&](int turn) { red->setGrayscale(turn / 4 % 2 == 0); }},
  };
  int turns = 0;
  while (renderer().prepareDrawingStates(0)) {
    const auto& [name, change] = changes[turns % std::size(changes)];
    change(turns);
    step();
    EXPECT_EQ(stage().drawChanges(), turns % std::size(changes) != 0) << name;
    expectTheWholePicture(std::string(name) + " after preparing " + std::to_string(turns));
    ++turns;
  }
  // One way a call, as no time is left after the first; none where the window's surface keeps its picture, as the
  // preparation would draw on the surface itself.
  if (GetParam()) {
    EXPECT_EQ(turns, 0);
  } else {
    EXPECT_GT(turns, 100);
  }
  EXPECT_FALSE(renderer().prepareDrawingStates(1));
}

// Preparing follows a rehearsal in a context of its own on another thread, no further than the way before the one that
// it drew in last, and neither draws on the window's picture.
TEST_P(RedrawTest, PreparingFollowsTheRehearsalOfTheDrawingStates) {
  if (GetParam()) GTEST_SKIP() << "where the surface keeps the picture, nothing is prepared";
  // Shared with the rehearsal's thread, which waits in each call until it may go on; let go of whatever ends the test.
  struct Rehearsing {
    std::mutex mutex;
    std::condition_variable changed;
    size_t rehearsed = 0;
    size_t mayRehearse = 3;

    bool waitFor(size_t ways) {
      std::unique_lock lock(mutex);
      return changed.wait_for(lock, std::chrono::seconds(60), [&] { return rehearsed >= ways; });
    }
    void letGo() {
      const std::lock_guard lock(mutex);
      mayRehearse = std::numeric_limits<size_t>::max();
      changed.notify_all();
    }
  };
  const auto rehearsing = std::make_shared<Rehearsing>();
  const std::unique_ptr<Rehearsing, void (*)(Rehearsing*)> lettingGo(rehearsing.get(),
                                                                     [](Rehearsing* r) { r->letGo(); });
  renderer().rehearseDrawingStates([rehearsing] {
    std::unique_lock lock(rehearsing->mutex);
    ++rehearsing->rehearsed;
    rehearsing->changed.notify_all();
    rehearsing->changed.wait(lock, [&] { return rehearsing->rehearsed < rehearsing->mayRehearse; });
  });
  ASSERT_TRUE(rehearsing->waitFor(3)) << "no rehearsal";
  // Two ways are ready: one call prepares both, and the next waits.
  EXPECT_FALSE(renderer().waitsForRehearsal());
  EXPECT_TRUE(renderer().prepareDrawingStates(1));
  EXPECT_TRUE(renderer().waitsForRehearsal());
  EXPECT_TRUE(renderer().prepareDrawingStates(1));
  step();
  EXPECT_FALSE(stage().drawChanges());
  expectTheWholePicture("preparing two ways");

  rehearsing->letGo();
  for (int calls = 0; renderer().prepareDrawingStates(1); ++calls) {
    if (renderer().waitsForRehearsal()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LT(calls, 1'000'000);
  }
  EXPECT_TRUE(rehearsing->waitFor(100));
  EXPECT_FALSE(renderer().waitsForRehearsal());
  step();
  EXPECT_FALSE(stage().drawChanges());
  red->setPosition({70, 60});
  step();
  EXPECT_TRUE(stage().drawChanges());
  expectTheWholePicture("the rehearsal and a move");
}

// The rehearsal's thread, once ended, hides no later thread that the system gives its id from the leak check.
TEST_P(RedrawTest, TheRehearsalsThreadThatEndedHidesNoLaterThreadFromTheLeakCheck) {
  if (GetParam()) GTEST_SKIP() << "where the surface keeps the picture, nothing is prepared";
  if (!leakCheckIsBuiltIn()) GTEST_SKIP() << "the leak check is not built in";
  if (runsInOwnIds()) {
    std::atomic<pid_t> rehearser = 0;
    renderer().rehearseDrawingStates([&rehearser] { rehearser = gettid(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while ((rehearser == 0 || !threadIsGone(rehearser)) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(rehearser != 0 && threadIsGone(rehearser)) << "the rehearsal did not end";
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(rehearser);
    return;
  }
  const CopyOfTest copy = runThisTestInOwnIds();
  if (copy == CopyOfTest::NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(copy, CopyOfTest::Passed);
}

// Without a thread for the rehearsal, preparing goes on alone.
TEST_P(RedrawTest, PreparingGoesOnWhereNoThreadCanRehearse) {
  if (GetParam()) GTEST_SKIP() << "where the surface keeps the picture, nothing is prepared";
  threads::refusesStarts() = true;
  renderer().rehearseDrawingStates([] {});
  threads::refusesStarts() = false;
  EXPECT_FALSE(renderer().waitsForRehearsal());
  int calls = 0;
  while (renderer().prepareDrawingStates(1) && calls < 1000) ++calls;
  EXPECT_FALSE(renderer().prepareDrawingStates(1));
  step();
  expectTheWholePicture("preparing alone");
}

INSTANTIATE_TEST_SUITE_P(KeptBy, RedrawTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "TheSurface" : "TheRenderer"; });

}  // namespace

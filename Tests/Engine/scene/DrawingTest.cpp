#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ranges>

#include "Engine/action/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Shaders.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Clipper.h"
#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Progress.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/scene/Shape.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/Window.h"
#include "Tests/Engine/scene/Mirroring.h"
#include "Tests/support/LargeBlocks.h"
#include "Tests/support/ProcessMemory.h"
#include "Tests/support/StageFixture.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;
using namespace engine::colors;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A package of two pixels to the unit. "quarters.png" is 20 x 20 units: red and green above, blue and clear below.
class DrawingTest : public StageFixture {
 protected:
  explicit DrawingTest(Size size = {200, 100}) : StageFixture(size) {
    files::setPackageFolder(package.path());
    write("package.json", R"({"pixelsPerUnit": 2})");
    paint("quarters.png", 40, [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : Clear); });
  }

  void write(const std::string& name, std::string_view bytes) { files::write(package.path() + name, bytes); }

  void paint(const std::string& name, int side, const std::function<Color(int, int)>& colorAt) {
    Image image(side, side);
    for (int i = 0; i < side * side; ++i) image.pixels[i] = colorAt(i % side, i / side);
    ASSERT_TRUE(image.save(package.path() + name));
  }

  // So many pictures of `side` pixels a side, red on the left and green on the right, named by `stem` and a number.
  std::vector<std::string> paintHalves(const std::string& stem, int count, int side) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      names.push_back(stem + std::to_string(i) + ".png");
      paint(names.back(), side, [side](int x, int) { return x < side / 2 ? Red : Green; });
    }
    return names;
  }

  // Pictures of the package read ahead, at their size, and also to be shown small.
  static std::vector<RefPtr<Texture>> preloadPainted(const std::vector<std::string>& names, bool shrunk) {
    std::vector<const char*> paths;
    for (const std::string& name : names) paths.push_back(name.c_str());
    return shrunk ? textures().preload({}, paths, TextureCache::Detail::Whole)
                  : textures().preload(paths, {}, TextureCache::Detail::Whole);
  }

  // Pictures painted as paintHalves() does, read ahead to be shown small, with their mipmaps, once the window has
  // drawn: what the process held at its peak beyond what it held before, until the readers had read them all.
  struct ReadAhead {
    std::vector<std::string> names;
    std::vector<RefPtr<Texture>> kept;
    bool wasRead = false;
    long heldKilobytes = 0;
  };
  ReadAhead readHalvesAhead(const std::string& stem, int count, int side,
                            TextureCache::Detail detail = TextureCache::Detail::Whole, float scale = 1) {
    ReadAhead ahead;
    ahead.names = paintHalves(stem, count, side);
    std::vector<const char*> paths;
    for (const std::string& name : ahead.names) paths.push_back(name.c_str());
    stage().draw();

    restartMemoryPeak();
    const long before = processKilobytes("VmRSS");
    ahead.kept = textures().preload({}, paths, detail, scale);
    ahead.wasRead = Texture::waitForReadingAhead(std::chrono::seconds(30));
    ahead.heldKilobytes = processKilobytes("VmHWM") - before;
    return ahead;
  }

  // The colours at some points, as the initials of their names.
  std::string colorsAt(std::initializer_list<Vec2> points) {
    std::string initials;
    for (const Vec2 point : points) initials += initial(pixel(point.x, point.y));
    return initials;
  }
  // The same, of the whole window drawn at once, where each mask's bounds are those of all its pictures.
  std::string windowColorsAt(std::initializer_list<Vec2> points) {
    const Image shot = stage().screenshot();
    std::string initials;
    for (const Vec2 point : points) {
      initials += initial(shot.at(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y)));
    }
    return initials;
  }
  static char initial(Color color) {
    const std::pair<Color, char> names[] = {{Red, 'R'}, {Green, 'G'}, {Blue, 'B'}, {White, 'W'}, {Black, '.'}};
    const auto* name = std::ranges::find(names, color, &std::pair<Color, char>::first);
    return name == std::end(names) ? '?' : name->second;
  }

  Shape* rectangle(Rect rect) {
    Shape* shape = make<Shape>();
    shape->addRect(rect);
    return shape;
  }

  TemporaryFolder package;
};

// A window large enough for a dialog's panel.
class LargeDrawingTest : public DrawingTest {
 protected:
  LargeDrawingTest() : DrawingTest({480, 240}) {}

  void paintPlain(const std::string& name, int side, Color color) {
    paint(name, side, [=](int, int) { return color; });
  }
  // The colours at some points of the window's kept picture, as it stands after the frames drawn.
  static std::string keptColorsAt(std::initializer_list<Vec2> points) {
    const std::optional<Image> kept = renderer().keptPicture();
    std::string initials;
    for (const Vec2 point : points) {
      initials +=
          kept ? initial(kept->at(static_cast<int>(point.x), kept->height - 1 - static_cast<int>(point.y))) : '-';
    }
    return initials;
  }
};

TEST_F(DrawingTest, SpritesAreMeasuredInUnitsAndFlipInPlace) {
  Sprite* quarters = add(scene(), sprite("quarters.png")).at(10, 10);
  EXPECT_EQ(quarters->size(), Size(20, 20));
  const auto corners = [&] { return colorsAt({{5, 15}, {15, 15}, {5, 5}, {15, 5}}); };
  EXPECT_EQ(corners(), "RGB.");
  quarters->setFlippedX(true);
  EXPECT_EQ(corners(), "GR.B");
  place(quarters).flippedX(false).rotation(90);
  EXPECT_EQ(corners(), "BR.G");
  place(quarters).rotation(0).skew(0, 180);
  EXPECT_EQ(corners(), "GR.B");
}

TEST_F(DrawingTest, AMissingPictureGivesNullAndPlacingItIsHarmless) {
  Sprite* missing = add(scene(), sprite("missing.png")).at(1, 2).centered().z(3).flippedX();
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(scene()->childCount(), 0);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(DrawingTest, DownloadedPicturesDecodeByContentAtOnePixelToTheUnit) {
  const TemporaryFolder cache;
  ASSERT_TRUE(Image(30, 10, Red).save(cache.path() + "photo.jpg"));
  const std::string jpeg = *files::read(cache.path() + "photo.jpg");
  files::write(cache.path() + "whole", jpeg);
  files::write(cache.path() + "cut", files::read("quarters.png")->substr(0, 40));
  write("photo.jpg", jpeg);

  EXPECT_EQ(sprite(cache.path() + "whole")->size(), Size(30, 10));
  EXPECT_EQ(sprite("photo.jpg")->size(), Size(15, 5));
  EXPECT_EQ(sprite(cache.path() + "cut"), nullptr);
  EXPECT_EQ(Texture::fromBytes("<html>"), nullptr);
}

// A window starts with the plain way of drawing alone compiled, which tells whether OpenGL draws at all: the others
// come when first used.
TEST_F(DrawingTest, TheWaysBeyondThePlainOneAreCompiledWhenFirstUsed) {
  stage().draw();
  Shaders shaders;
  EXPECT_TRUE(shaders.isReady());
  EXPECT_FALSE(shaders.isCompiled(Shaders::Gray) || shaders.isCompiled(Shaders::Mask));
  shaders.use(Shaders::Gray, scene()->size(), 0);
  EXPECT_TRUE(shaders.isCompiled(Shaders::Gray));
  EXPECT_FALSE(shaders.isCompiled(Shaders::Mask));
}

// The room for a busy window's quads is made after the first frame, in the first frame that draws nothing, where it
// costs the start nothing; with none of those, in the second drawing. Once a start.
TEST_F(DrawingTest, TheRoomForABusyWindowIsMadeAfterTheFirstFrame) {
  Sprite* shown = add(scene(), sprite("quarters.png")).at(10, 10);
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().roomsMade, 0) << "in the first frame";
  step();
  EXPECT_FALSE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().roomsMade, 1) << "in a frame that draws nothing";
  shown->setPosition({20, 10});
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().roomsMade, 0) << "made again";

  stage().close();
  stage().open({.size = {200, 100}, .offscreen = true});
  stage().replaceScene(make<Scene>());
  step();
  Sprite* moving = add(scene(), sprite("quarters.png")).at(10, 10);
  for (int frame = 1; frame <= 3; ++frame) {
    moving->setPosition({10.0F + static_cast<float>(frame), 10});
    step();
    ASSERT_TRUE(stage().drawChanges()) << frame;
    EXPECT_EQ(renderer().stats().roomsMade, frame == 2 ? 1 : 0) << "drawing " << frame;
  }
}

// A screen that may show pictures later has them decoded beforehand, and the frame that first shows one decodes none.
TEST_F(DrawingTest, PreloadedPicturesAreReadyBeforeTheFrameThatFirstShowsThem) {
  paint("white.png", 20, [](int, int) { return White; });
  stage().draw();
  constexpr const char* Later[] = {"quarters.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Later);
  step(Texture::ReadAheadFrames);
  add(scene(), sprite("quarters.png")).at(10, 10);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  add(scene(), sprite("white.png")).at(90, 10);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 1) << "one that was not preloaded";
  EXPECT_EQ(colorsAt({{5, 15}, {90, 10}}), "RW");

  // One that is shown small as well comes with its mipmaps.
  paint("stripes.png", 64, [](int x, int) { return x % 2 ? White : Black; });
  constexpr const char* Small[] = {"stripes.png"};
  const std::vector<RefPtr<Texture>> small = textures().preload({}, Small);
  // Frames that draw as the stage's own loop draws them, for a frame that draws takes nothing read ahead.
  framesDrawnIn(Texture::ReadAheadFrames);
  add(scene(), sprite("stripes.png")).anchor(0, 0).at(150, 0).scale(0.25f);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0) << "one shown small";
}

// A screen over the window, as a waiting room over the hall, hides all of the hall under it however many opaque
// pictures of the hall lie between: those are neither drawn nor decoded, over the whole window nor in a part of it
// drawn again, until the screen goes; a picture that peeks past the screen's edge is drawn where it shows.
TEST_F(LargeDrawingTest, WhatAScreenHidesUnderManyOpaquePicturesIsNeitherDrawnNorDecoded) {
  paintPlain("screen.png", 8, Blue);
  paintPlain("tile.png", 80, Green);
  paintPlain("peeking.png", 80, Red);
  paintPlain("light.png", 80, White);
  paintPlain("lamp.png", 80, White);
  paintPlain("banner.png", 8, Color{255, 255, 255, 60});
  // The hall: twenty opaque tiles, more than the search keeps of the covers nearest over a picture, and one beside
  // the screen's edge. The screen leaves a strip on the right.
  Node* hall = add(scene(), group()).get();
  add(hall, sprite("peeking.png")).at(440, 120);
  for (int i = 0; i < 20; ++i) add(hall, sprite("tile.png")).at(200.f + (i % 5) * 45.f, 30.f + (i / 5) * 50.f);
  Sprite* list = add(scene(), sprite("tile.png")).at(100, 60);
  Sprite* screen = add(scene(), sprite("screen.png")).anchor(0, 0).scale(110, 60);
  step();
  ASSERT_TRUE(stage().drawChanges());
  screen->setVisible(false);
  step();
  ASSERT_TRUE(stage().drawChanges());

  // The screen comes over the hall as the list goes and a light of the hall comes due under the tiles.
  list->removeFromParent();
  add(hall, sprite("light.png")).z(-1).at(100, 120);
  screen->setVisible(true);
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().areas, 0) << "the whole window";
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(renderer().stats().quads, 2) << "the screen and what shows of the peeking picture";
  EXPECT_EQ(keptColorsAt({{100, 120}, {300, 130}, {430, 120}, {450, 120}, {470, 20}}), "BBBR.");
  // Once it goes, all that it hid shows, though the covers nearest over the hall's pictures are those of the last
  // drawing.
  screen->setVisible(false);
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().decoded, 1) << "the light";
  EXPECT_EQ(keptColorsAt({{100, 120}, {300, 130}, {430, 120}, {450, 120}, {470, 20}}), "WGRR.");

  // Back, with a banner over it that lets the screen through, which moves over the tiles and the light as a lamp
  // comes due beside the light.
  screen->setVisible(true);
  Sprite* banner = add(scene(), sprite("banner.png")).anchor(0, 0).at(80, 20).scale(75, 45);
  step();
  ASSERT_TRUE(stage().drawChanges());
  banner->setPosition({81, 20});
  add(hall, sprite("lamp.png")).z(-1).at(140, 60);
  step();
  ASSERT_TRUE(stage().drawChanges());
  ASSERT_GT(renderer().stats().areas, 0) << "a part of the window";
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(renderer().stats().quads, 2 * renderer().stats().areas) << "the banner and the screen";
  EXPECT_EQ(keptColorsAt({{430, 120}, {450, 120}}), "BR");

  screen->removeFromParent();
  banner->removeFromParent();
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().decoded, 1) << "the lamp, once it shows";
  EXPECT_EQ(keptColorsAt({{100, 120}, {140, 60}, {300, 130}, {430, 120}, {450, 120}}), "WWGRR");
}

// A screen whose opaque backdrop fills the window, as a waiting room over the hall, leaves the hall out of the drawing
// from its first frame on: none of it is collected, though what lies over the backdrop is drawn; while the hall is
// hidden its changes draw nothing; once the screen goes, what did not change in the hall is taken again as it was last
// drawn, with its mask, rather than collected anew. A screen that lets anything of the hall show leaves nothing out.
TEST_F(LargeDrawingTest, AScreenOverTheWholeWindowLeavesWhatItHidesOutUntilItGoes) {
  paintPlain("backdrop.png", 8, Blue);
  paintPlain("tile.png", 80, Green);
  paintPlain("badge.png", 40, White);
  paintPlain("lamp.png", 40, Red);
  // The hall: twenty opaque tiles, and a lamp seen through a mask.
  Node* hall = add(scene(), group()).get();
  std::vector<Sprite*> tiles;
  for (int i = 0; i < 20; ++i) {
    tiles.push_back(add(hall, sprite("tile.png")).at(60.f + (i % 5) * 45.f, 30.f + (i / 5) * 50.f));
  }
  Clipper* mask = add(hall, make<Clipper>(rectangle({0, 0, 30, 30}))).at(400, 100);
  add(mask, sprite("lamp.png")).anchor(0, 0);
  step();
  ASSERT_TRUE(stage().drawChanges());
  const int hallQuads = renderer().stats().quads;
  const auto hallPoints = {Vec2(60, 30), Vec2(240, 180), Vec2(410, 110), Vec2(470, 230)};
  ASSERT_EQ(keptColorsAt(hallPoints), "GGR.");

  // Screens that let some of the hall show: it is drawn with them, where it shows.
  struct Peeking {
    const char* what;
    std::function<void(Node&)> place;
    const char* shown;
  };
  const Peeking peeking[] = {
      {"a strip on the right", [](Node& screen) { place(&screen).scale(100, 60); }, "BBR."},
      {"a backdrop that lets a little through", [](Node& screen) { screen.setOpacity(250); }, "????"},  // Mixed.
      {"a backdrop a little turned", [](Node& screen) { place(&screen).scale(130, 70).rotation(1); }, "BBBB"},
  };
  for (const Peeking& each : peeking) {
    Sprite* screen = add(scene(), sprite("backdrop.png")).anchor(0, 0).scale(120, 60);
    each.place(*screen);
    step();
    ASSERT_TRUE(stage().drawChanges()) << each.what;
    EXPECT_GE(renderer().stats().reused, hallQuads) << each.what;
    EXPECT_EQ(keptColorsAt(hallPoints), each.shown) << each.what;
    screen->removeFromParent();
    step();
    stage().drawChanges();
  }

  // The screen comes, read ahead as a screen reads its pictures, with a badge over its backdrop.
  constexpr const char* Backdrop[] = {"backdrop.png"};
  const std::vector<RefPtr<Texture>> readAhead = textures().preload(Backdrop);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
  Node* screen = add(scene(), group({480, 240})).get();
  add(screen, sprite("backdrop.png")).anchor(0, 0).scale(120, 60);
  add(screen, sprite("badge.png")).at(240, 120);
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().reused, 0) << "nothing of the hall";
  EXPECT_EQ(renderer().stats().quads, 2) << "the backdrop and the badge";
  EXPECT_EQ(keptColorsAt({{60, 30}, {240, 120}, {410, 110}}), "BWB");

  // Under it a tile moves and another comes: nothing is drawn.
  tiles[0]->setPosition({70, 30});
  add(hall, sprite("tile.png")).at(150, 200);
  step();
  EXPECT_FALSE(stage().drawChanges());

  // It goes: the hall as it is now, all but what changed in it taken again as it was.
  screen->removeFromParent();
  step();
  ASSERT_TRUE(stage().drawChanges());
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_GE(renderer().stats().reused, hallQuads - 1);
  EXPECT_EQ(keptColorsAt({{45, 30}, {85, 30}, {150, 215}, {410, 110}, {440, 110}, {470, 230}}), ".GGR..");
  EXPECT_EQ(windowColorsAt({{45, 30}, {85, 30}, {150, 215}, {410, 110}, {440, 110}, {470, 230}}), ".GGR..");
}

// Before OpenGL has started, as while the window opens for the first screen, the pictures are read on the readers'
// threads all the same: the first frame finds them read.
TEST_F(DrawingTest, PicturesAskedForBeforeOpenGlStartsAreReadForTheFirstFrame) {
  ASSERT_EQ(renderer().context(), 0);
  constexpr const char* First[] = {"quarters.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(First);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
  add(scene(), sprite("quarters.png")).at(10, 10);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(colorsAt({{5, 15}, {15, 15}, {5, 5}}), "RGB");
}

// Pictures read ahead on other threads are drawn right whatever the readers have done with them by then: still
// reading them, not yet begun, failed, or let go of them with the screen that asked for them.
TEST_F(DrawingTest, PicturesReadAheadAreDrawnRightWhateverTheReadersHaveDone) {
  // Large enough that the readers are still at work when the frame that asked for them draws them.
  constexpr const char* Drawn[] = {"drawn0.png", "drawn1.png", "drawn2.png", "drawn3.png", "drawn4.png"};
  constexpr const char* Left[] = {"left0.png", "left1.png", "left2.png"};
  for (const auto& some : {std::span<const char* const>(Drawn), std::span<const char* const>(Left)}) {
    for (const char* name : some) paint(name, 1024, [](int x, int) { return x < 512 ? Red : Green; });
  }
  stage().draw();

  std::vector<RefPtr<Texture>> kept = textures().preload({}, Drawn);
  for (int i = 0; i < 5; ++i) add(scene(), sprite(Drawn[i])).anchor(0, 0).at(i * 40.f, 0).scale(0.06f);
  stage().draw();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(colorsAt({{i * 40.f + 5, 5}, {i * 40.f + 25, 5}}), "RG") << Drawn[i];

  // Those of a screen that leaves are let go of, read or not, and read anew when they are shown after all.
  kept = textures().preload({}, Left);
  kept.clear();
  textures().dropUnused();
  step(Texture::ReadAheadFrames + 1);
  add(scene(), sprite(Left[0])).anchor(0, 0).at(0, 50).scale(0.06f);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 1);
  EXPECT_EQ(colorsAt({{5, 55}, {25, 55}}), "RG");

  // One that cannot be decoded is told of when it is first shown, as one that was not read ahead, and once.
  write("broken.png", files::read("quarters.png")->substr(0, 40));
  constexpr const char* Broken[] = {"broken.png"};
  kept = textures().preload(Broken);
  step(Texture::ReadAheadFrames + 1);
  EXPECT_TRUE(takeErrors().empty());
  Sprite* broken = add(scene(), sprite("broken.png")).anchor(0, 0).at(100, 50);
  stage().draw();
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken.png")));
  EXPECT_EQ(colorsAt({{105, 55}}), ".");
  broken->setPosition({120, 50});
  stage().draw();
  EXPECT_TRUE(takeErrors().empty());
}

// A table asks for many large pictures at once, and the readers read faster than the frames hand them to OpenGL: while
// the first wait for it, the others wait to be begun, so that what the process holds meanwhile stays within a few
// pictures' worth. Every one of them then reaches OpenGL in frames that draw nothing, and the frame that shows them
// decodes none.
TEST_F(DrawingTest, PicturesReadAheadWaitForRoomRatherThanPileUpBeforeOpenGL) {
  constexpr int Count = 12;
  constexpr int Side = 1024;
  constexpr long PictureKilobytes = Side * Side * sizeof(Color) / 1024;
  const ReadAhead ahead = readHalvesAhead("large", Count, Side);
  ASSERT_TRUE(ahead.wasRead);
  const std::vector<std::string>& names = ahead.names;
  const std::vector<RefPtr<Texture>>& kept = ahead.kept;
  EXPECT_LT(ahead.heldKilobytes, PictureKilobytes * 4 / 3 * Count / 2);
  EXPECT_EQ(
      std::ranges::count_if(kept, [](const RefPtr<Texture>& texture) { return texture->sizeInOpenGL().isEmpty(); }),
      Count);

  EXPECT_EQ(framesDrawnIn(Texture::ReadAheadFrames + 200), 0);
  for (int i = 0; i < Count; ++i) {
    EXPECT_EQ(kept[i]->sizeInOpenGL(), Size(Side, Side)) << names[i];
    add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, 0).scale(0.01f);
  }
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  for (int i = 0; i < Count; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 1}, {i * 15.f + 4, 1}}), "RG") << names[i];
}

// A picture read ahead at an eighth of its size is decoded whole first: what the readers hold at once, whole and
// halved, stays within the room for pictures on their way, and one too large for it is read alone.
TEST_F(DrawingTest, PicturesReadAheadHalvedCountTheirWholeSizeWhileTheyAreRead) {
  constexpr int Count = 6;
  constexpr int Side = 2048;
  constexpr long WholeKilobytes = long{Side} * Side * sizeof(Color) / 1024;
  const ReadAhead ahead = readHalvesAhead("backdrop", Count, Side, TextureCache::Detail::AsTheWindowShows, 0.25f);
  ASSERT_TRUE(ahead.wasRead);
  const std::vector<std::string>& names = ahead.names;
  const std::vector<RefPtr<Texture>>& kept = ahead.kept;
  EXPECT_LT(ahead.heldKilobytes, WholeKilobytes * 2);

  const auto someAreToCome = [&kept] {
    return std::ranges::any_of(kept, [](const RefPtr<Texture>& texture) { return texture->sizeInOpenGL().isEmpty(); });
  };
  for (int frame = 0; frame < Texture::ReadAheadFrames * Count && someAreToCome(); ++frame) {
    ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
    step();
  }
  for (int i = 0; i < Count; ++i) {
    EXPECT_EQ(kept[i]->sizeInOpenGL(), Size(Side / 8, Side / 8)) << names[i];
    add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, 0).scale(0.01f);
  }
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  for (int i = 0; i < Count; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 1}, {i * 15.f + 8, 1}}), "RG") << names[i];
}

// A frame that first shows pictures halved decodes them whole on several threads at once: what those hold at once
// stays within a few pictures' worth, and one too large for it is decoded alone.
TEST_F(DrawingTest, PicturesDecodedHalvedInAFrameHoldFewWholeOnesAtOnce) {
  if (!LargeBlocksPeak::isAvailable()) GTEST_SKIP() << "the allocator tells of blocks only under a sanitizer";
  constexpr int Count = 6;
  constexpr int Side = 2048;
  constexpr size_t WholeBytes = size_t{Side} * Side * sizeof(Color);
  const std::vector<std::string> names = paintHalves("backdrop", Count, Side);
  stage().draw();

  for (int i = 0; i < Count; ++i) add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, 0).scale(0.1f);
  const LargeBlocksPeak peak(WholeBytes / 8);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, Count);
  EXPECT_LT(peak.bytes(), 2 * WholeBytes);
  EXPECT_EQ(textures().load(names[0])->sizeInOpenGL(), Size(Side / 8, Side / 8));
  for (int i = 0; i < Count - 1; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 1}, {i * 15.f + 14, 1}}), "RR") << names[i];
  EXPECT_EQ(colorsAt({{(Count - 1) * 15.f + 1, 1}, {(Count - 1) * 15.f + 60, 1}}), "RG");
}

// A frame that first shows many pictures decodes them on several threads and hands each to OpenGL as soon as it has
// been decoded, rather than when the frame draws it: their decoded copies do not all wait for the drawing together.
TEST_F(DrawingTest, PicturesDecodedInAFrameReachOpenGLAsEachIsDecoded) {
  constexpr int Count = 12;
  constexpr int Side = 64;
  const std::vector<std::string> names = paintHalves("many", Count, Side);
  stage().draw();
  std::vector<RefPtr<Texture>> kept;
  std::vector<Texture::Use> uses;
  for (const std::string& name : names) {
    kept.emplace_back(textures().load(name));
    uses.push_back({kept.back().get(), false});
  }
  EXPECT_EQ(Texture::prepare(uses), size_t{Count});
  for (int i = 0; i < Count; ++i) {
    // Halved, as the window shows the package's pictures.
    EXPECT_EQ(kept[i]->sizeInOpenGL(), Size(Side / 2, Side / 2)) << names[i];
    EXPECT_EQ(kept[i]->bytesHeld(), size_t{Side / 2} * (Side / 2) * sizeof(Color)) << "beside OpenGL's: " << names[i];
    add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, 0);
  }
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  for (int i = 0; i < Count; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 1}, {i * 15.f + 14, 1}}), "RR") << names[i];
}

// A picture that a frame first draws both at its size and small is decoded once, with its mipmaps, rather than read
// from its file again for them when it is bound to be drawn small: the file, changed meanwhile, is not read again.
TEST_F(DrawingTest, APictureFirstDrawnAtItsSizeAndSmallIsDecodedOnceWithItsMipmaps) {
  const std::vector<std::string> names = paintHalves("both", 1, 64);
  stage().draw();
  const RefPtr<Texture> texture(textures().load(names[0]));
  const Texture::Use uses[] = {{texture.get(), false}, {texture.get(), true}};
  EXPECT_EQ(Texture::prepare(uses), size_t{1});
  paint(names[0], 64, [](int, int) { return Blue; });
  add(scene(), sprite(names[0])).anchor(0, 0);
  add(scene(), sprite(names[0])).anchor(0, 0).at(150, 0).scale(0.25f);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(colorsAt({{1, 1}, {30, 1}, {151, 1}, {156, 1}}), "RGRG");
}

// A picture read ahead halved, as the window shows it, and due in frames in which something moves, has not reached
// OpenGL when it is first drawn at twice its size: that very drawing shows every stripe of one pixel, not halved ones.
TEST_F(DrawingTest, APictureReadAheadAndDrawnLargerBeforeItReachesOpenGLShowsAllItsDetail) {
  paint("stripes.png", 64, [](int x, int) { return x % 2 ? White : Black; });
  stage().draw();
  constexpr const char* Stripes[] = {"stripes.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Stripes, {}, TextureCache::Detail::AsTheWindowShows);
  add(scene(), colorBlock(Red, {10, 10})).at(150, 50);
  step(Texture::ReadAheadFrames + 1);
  ASSERT_TRUE(kept.front()->sizeInOpenGL().isEmpty());

  add(scene(), sprite("stripes.png")).anchor(0, 0).scale(2);
  EXPECT_EQ(colorsAt({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), ".W.W");
  EXPECT_EQ(kept.front()->sizeInOpenGL(), Size(64, 64));
}

// The map of where a picture is opaque, which a reader makes in room that the main thread gave it, is that of the
// picture as it is drawn, whole or halved.
TEST_F(DrawingTest, APictureReadAheadKnowsWhereItIsOpaque) {
  paint("half.png", 64, [](int x, int) { return x < 32 ? Red : Clear; });
  stage().draw();
  constexpr const char* Half[] = {"half.png"};
  const Rect left(0, 0, 0.5f, 1);
  for (const auto detail : {TextureCache::Detail::Whole, TextureCache::Detail::AsTheWindowShows}) {
    const std::vector<RefPtr<Texture>> kept = textures().preload(Half, {}, detail);
    step(Texture::ReadAheadFrames);
    Image drawn = *Image::decode(*files::read("half.png"));
    if (detail != TextureCache::Detail::Whole) drawn = drawn.halved();
    ASSERT_TRUE(OpaqueMap(drawn).innerPart(left));
    EXPECT_EQ(kept.front()->opaquePart(left), OpaqueMap(drawn).innerPart(left));
    EXPECT_FALSE(kept.front()->opaquePart({0.5f, 0, 0.5f, 1}));
    textures().forget("half.png");
  }
}

// A picture keeps what it has worked out of each part asked for, and past the few hundred that it keeps, those that it
// has let go of are worked out again: each part, opaque or clear, is always the map's.
TEST_F(DrawingTest, APictureAskedForManyPartsAnswersEachAsItsMapDoes) {
  paint("quarters.png", 64, [](int x, int y) { return x < 32 ? Red : y < 32 ? Clear : Blue; });
  stage().draw();
  constexpr const char* Quarters[] = {"quarters.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Quarters);
  step(Texture::ReadAheadFrames);
  Texture& texture = *kept.front();
  const OpaqueMap map(*Image::decode(*files::read("quarters.png")));
  const auto part = [](int i) { return Rect((i % 25) / 50.f, (i / 25 % 25) / 50.f, 0.5f, 0.5f); };
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 600; ++i) {
      ASSERT_EQ(texture.opaquePart(part(i)), map.innerPart(part(i))) << i;
      if (i % 3 == 0) ASSERT_EQ(texture.clearPart(part(i)), map.clearPart(part(i))) << i;
    }
  }
  EXPECT_EQ(texture.learnPartsOf({0, 0, 64, 64}), Texture::Learning::Learnt);
  EXPECT_EQ(texture.learnPartsOf({0, 0, 64, 64}), Texture::Learning::Known);
  EXPECT_EQ(texture.clearPart({0, 0, 1, 1}), map.clearPart({0, 0, 1, 1}));
}

// Where each part of a tree's pictures is opaque and where clear, which the frame that first draws them works out, a
// tree built hidden works out ahead, spread over frames: a tree drawn first has nothing left to work out, so both ask
// for the same parts.
TEST_F(DrawingTest, TheFirstDrawingOfPicturesCanBeLookedIntoAhead) {
  const auto frame = [](int x, int y) { return x < 20 || y < 20 || x >= 40 || y >= 40 ? Red : Clear; };
  paint("ahead.png", 60, frame);
  paint("drawn.png", 60, frame);
  stage().draw();
  // Each of the ten quads large enough to be looked into.
  const auto tree = [&](const std::string& picture) {
    Node* tree = add(scene(), group());
    add(tree, sprite(picture)).anchor(0, 0).scale(2);
    add(tree, nineSlice(picture, {30, 30})).anchor(0, 0).at(100, 0).scale(3.3f);
    return tree;
  };
  constexpr const char* Ahead[] = {"ahead.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Ahead, {}, TextureCache::Detail::Whole);
  step(Texture::ReadAheadFrames);
  Node* hidden = place(tree("ahead.png")).hidden();
  const auto learnt = [](Node& tree, int most) {
    const Node::Learnt learnt = Node::learnPicturesOf(tree, most);
    return std::pair(learnt.parts, learnt.left);
  };
  EXPECT_EQ(learnt(*hidden, 4), std::pair(4, true));
  EXPECT_EQ(learnt(*hidden, 10), std::pair(6, false));
  EXPECT_EQ(learnt(*hidden, 10), std::pair(0, false));

  scene()->removeAllChildren();
  Node* drawn = tree("drawn.png");
  stage().draw();
  EXPECT_EQ(learnt(*drawn, 10), std::pair(0, false));

  // A tree built while its pictures are still being read ahead learns their parts once the frames have taken them.
  scene()->removeAllChildren();
  paint("later.png", 60, frame);
  constexpr const char* Later[] = {"later.png"};
  const std::vector<RefPtr<Texture>> reading = textures().preload(Later, {}, TextureCache::Detail::Whole);
  Node* waiting = place(tree("later.png")).hidden();
  stage().draw();
  EXPECT_EQ(learnt(*waiting, 10), std::pair(0, true));
  step(Texture::ReadAheadFrames);
  EXPECT_EQ(learnt(*waiting, 4), std::pair(4, true));
  EXPECT_EQ(learnt(*waiting, 10), std::pair(6, false));

  // The same for the frames of a sheet, of which a screen shows more later.
  paint("sheet.png", 60, frame);
  write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
      <key>whole</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>60</integer><key>height</key><integer>60</integer></dict>
      <key>half</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>30</integer><key>height</key><integer>60</integer></dict></dict></dict></plist>)");
  constexpr const char* Sheet[] = {"sheet.png"};
  const std::vector<RefPtr<Texture>> sheet = textures().preload(Sheet, {}, TextureCache::Detail::Whole);
  ASSERT_TRUE(sheets().load("sheet.plist"));
  EXPECT_TRUE(sheets().learnParts("sheet.plist", 10)) << "still being read";
  stage().draw();
  step(Texture::ReadAheadFrames);
  EXPECT_TRUE(sheets().learnParts("sheet.plist", 1));
  EXPECT_FALSE(sheets().learnParts("sheet.plist", 10));
  Node* shown = add(scene(), group());
  add(shown, sheetSprite("whole")).anchor(0, 0).scale(2);
  add(shown, sheetSprite("half")).anchor(0, 0).at(150, 0).scale(2);
  EXPECT_EQ(learnt(*shown, 10), std::pair(0, false));
  sheets().unload("sheet.plist");
}

// Reaching OpenGL takes a picture's frame a while, so pictures read ahead wait for a frame that draws nothing. While an
// endless loop turns, that is one in which the loop is not drawn.
TEST_F(DrawingTest, PicturesReadAheadReachOpenGLOnlyInFramesThatDrawNothing) {
  paint("white.png", 20, [](int, int) { return White; });
  add(scene(), sprite("quarters.png")).at(10, 10).run(act::forever(act::rotateBy(1, 360)));
  stage().draw();
  constexpr const char* Later[] = {"white.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Later);
  // Not drawn since, the loop is due to be drawn in every frame.
  step(Texture::ReadAheadFrames * 2);
  EXPECT_TRUE(kept.front()->sizeInOpenGL().isEmpty());
  ASSERT_TRUE(stage().drawChanges());
  step();
  EXPECT_EQ(kept.front()->sizeInOpenGL(), Size(20, 20));
}

// Taking what the readers made weighs on a frame, and a table's pictures come due together: those that come due while
// something moves are taken in the first frame that draws nothing.
TEST_F(DrawingTest, PicturesReadAheadAreTakenInAFrameThatDrawsNothing) {
  paint("half.png", 64, [](int x, int) { return x < 32 ? Red : Clear; });
  Node* moving = add(scene(), colorBlock(Red, {10, 10})).at(150, 50);
  stage().draw();
  constexpr const char* Half[] = {"half.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Half, {}, TextureCache::Detail::Whole);
  const Rect left(0, 0, 0.5f, 1);
  for (int i = 0; i <= Texture::ReadAheadFrames; ++i) {
    moving->setPosition({150.f + static_cast<float>((i + 1) % 2), 50});
    step();
    ASSERT_TRUE(stage().drawChanges());
  }
  EXPECT_FALSE(kept.front()->opaquePart(left)) << "taken in a frame that draws";
  step();
  EXPECT_FALSE(stage().drawChanges());
  EXPECT_TRUE(kept.front()->opaquePart(left));
}

// A frame never decodes a picture read ahead nor waits for a reader: while something moves in every frame, those
// beyond the room wait to be begun, well past their due frame, rather than be decoded where they come due, and are
// read as the frames make room, so that the frame that shows them decodes none. A step that takes one before a reader
// has read it pays for it, and its frame's timing counts it. In frames that draw nothing the others reach OpenGL, and
// the frames that show them all decode none.
TEST_F(DrawingTest, AFrameNeverDecodesAPictureReadAhead) {
  constexpr int Count = 4;
  constexpr int Side = 1200;
  Node* moving = add(scene(), colorBlock(Red, {10, 10})).at(150, 50);
  stage().draw();
  const auto frame = [](bool draws, const std::function<void()>& during = {}) {
    EXPECT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
    if (during) scheduler().post(during);
    const std::optional<FrameTiming> timing = timeFrame(true);
    EXPECT_TRUE(timing && timing->drew == draws);
    return timing ? timing->drawn.decoded : -1;
  };
  const auto readAhead = [](const std::vector<std::string>& names) {
    std::vector<const char*> paths;
    for (const std::string& name : names) paths.push_back(name.c_str());
    return textures().preload({}, paths, TextureCache::Detail::Whole);
  };
  const auto onTheirWay = [](const std::vector<RefPtr<Texture>>& kept) {
    return std::ranges::count_if(kept,
                                 [](const RefPtr<Texture>& texture) { return texture->sizeInOpenGL().isEmpty(); });
  };
  const auto showAndCount = [this](const std::vector<std::string>& names, float y) {
    for (int i = 0; i < Count - 1; ++i) add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, y).scale(0.01f);
    stage().draw();
    return renderer().stats().decoded;
  };

  const std::vector<std::string> moved = paintHalves("moved", Count, Side);
  const std::vector<RefPtr<Texture>> keptWhileMoving = readAhead(moved);
  for (int i = 0; i <= Texture::ReadAheadFrames * 4; ++i) {
    moving->setPosition({150.f + static_cast<float>((i + 1) % 2), 50});
    ASSERT_EQ(frame(true), 0) << i;
  }
  EXPECT_GT(onTheirWay(keptWhileMoving), 0) << "read, and left to a frame that draws nothing";
  EXPECT_EQ(showAndCount(moved, 0), 0);
  for (int i = 0; i < Count - 1; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 1}, {i * 15.f + 4, 1}}), "RG") << moved[i];

  // The last, which the room keeps from being begun, taken in a step; the others, in frames that draw nothing.
  const std::vector<std::string> still = paintHalves("still", Count, Side);
  const std::vector<RefPtr<Texture>> kept = readAhead(still);
  EXPECT_EQ(frame(false, [&kept] { kept.back()->sendToOpenGL(); }), 1);
  EXPECT_EQ(kept.back()->sizeInOpenGL(), Size(Side, Side));
  int decoded = 0;
  for (int i = 0; i < Texture::ReadAheadFrames * 2 && onTheirWay(kept) > 0; ++i) decoded += frame(false);
  EXPECT_EQ(onTheirWay(kept), 0);
  EXPECT_EQ(decoded, 0);
  // Those read ahead with their mipmaps, which the last lacks.
  EXPECT_EQ(showAndCount(still, 20), 0);
  for (int i = 0; i < Count - 1; ++i) EXPECT_EQ(colorsAt({{i * 15.f + 1, 21}, {i * 15.f + 4, 21}}), "RG") << still[i];
}

// A step that readies a picture for OpenGL pays for its decoding as a drawing does, and the frame's timing counts it.
TEST_F(DrawingTest, AFramesTimingCountsThePicturesThatItsStepDecodes) {
  const std::vector<std::string> names = paintHalves("stepped", 1, 64);
  stage().draw();
  const RefPtr<Texture> texture(textures().load(names[0]));
  scheduler().post([&texture] {
    const Texture::Use uses[] = {{texture.get(), false}};
    Texture::prepare(uses);
  });
  const std::optional<FrameTiming> timing = timeFrame(true);
  ASSERT_TRUE(timing);
  EXPECT_EQ(timing->drawn.decoded, 1);
  EXPECT_FALSE(texture->sizeInOpenGL().isEmpty());
}

// A picture in OpenGL already, halved and small, that a screen to come shows whole is read again ahead by the readers,
// as one not there yet would be, rather than decoded by the step that asks for it: it is drawn as it is meanwhile, also
// in frames that draw it, and reaches OpenGL with all its detail in one that draws nothing. No frame decodes it.
TEST_F(DrawingTest, APictureThatAScreenToComeShowsWithMoreDetailIsReadAhead) {
  const std::vector<std::string> names = paintHalves("sharper", 1, 64);
  Node* small = add(scene(), sprite(names[0])).anchor(0, 0).scale(0.25f);
  stage().draw();
  ASSERT_LT(textures().load(names[0])->sizeInOpenGL().width, 64);
  const char* const paths[] = {names[0].c_str()};
  std::vector<RefPtr<Texture>> kept;
  scheduler().post([&] { kept = textures().preload({}, paths, TextureCache::Detail::Whole); });
  int decoded = 0;
  const auto frame = [&decoded] {
    ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
    const std::optional<FrameTiming> timing = timeFrame(true);
    ASSERT_TRUE(timing);
    decoded += timing->drawn.decoded;
  };
  for (int i = 0; i <= Texture::ReadAheadFrames * 2; ++i) {
    small->setPosition({static_cast<float>(i % 2), 0});
    frame();
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept[0]->sizeInOpenGL().width, 64) << "taken in a frame that draws";
  for (int i = 0; i < Texture::ReadAheadFrames * 2 && kept[0]->sizeInOpenGL() != Size(64, 64); ++i) frame();
  EXPECT_EQ(decoded, 0);
  EXPECT_EQ(kept[0]->sizeInOpenGL(), Size(64, 64));
}

// Where a context can share the window's textures, a picture read ahead reaches OpenGL on a thread of its own: the
// frames only take the texture made there, whatever its size, and draw it as they would one of their own, with its
// mipmaps where it was read with them.
TEST_F(DrawingTest, PicturesReadAheadReachOpenGLOnAThreadOfTheirOwn) {
  constexpr int Side = 1200;
  stage().draw();
  const std::vector<std::string> names = paintHalves("large", 3, Side);
  const uint64_t handedBefore = Texture::handedOverByTheFrames();
  const std::vector<RefPtr<Texture>> kept = preloadPainted(names, true);
  int frames = 0;
  const auto onTheirWay = [&kept] {
    return Texture::bytesOnTheirWay() > 0 ||
           std::ranges::any_of(kept, [](const RefPtr<Texture>& texture) { return texture->sizeInOpenGL().isEmpty(); });
  };
  for (; frames < Texture::ReadAheadFrames * 4 && onTheirWay(); ++frames) step();
  ASSERT_FALSE(onTheirWay());
  ASSERT_TRUE(Texture::handsOverOnAThread()) << "no context shares the window's textures here";
  EXPECT_EQ(Texture::handedOverByTheFrames(), handedBefore);

  for (int i = 0; i < 3; ++i) add(scene(), sprite(names[i])).anchor(0, 0).at(i * 15.f, 0).scale(0.01f);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(colorsAt({{1, 1}, {4, 1}, {16, 1}, {19, 1}, {31, 1}, {34, 1}}), "RGRGRG");
  EXPECT_EQ(Texture::handedOverByTheFrames(), handedBefore);
}

// Where no thread can be started to hand them over, the frames hand the pictures read ahead to OpenGL themselves.
TEST_F(DrawingTest, PicturesReadAheadReachOpenGLInTheFramesWhereNoThreadTakesThem) {
  stage().draw();
  const std::vector<std::string> names = paintHalves("alone", 2, 64);
  const std::vector<RefPtr<Texture>> kept = preloadPainted(names, false);
  step(Texture::ReadAheadFrames - 1);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
  const uint64_t handedBefore = Texture::handedOverByTheFrames();
  threads::refusesStarts() = true;
  step();
  threads::refusesStarts() = false;
  EXPECT_FALSE(Texture::handsOverOnAThread());
  EXPECT_EQ(Texture::handedOverByTheFrames(), handedBefore + 2);
  for (const RefPtr<Texture>& texture : kept) EXPECT_EQ(texture->sizeInOpenGL(), Size(64, 64));
  add(scene(), sprite(names[0])).anchor(0, 0).at(0, 0);
  add(scene(), sprite(names[1])).anchor(0, 0).at(40, 0);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
  EXPECT_EQ(colorsAt({{1, 1}, {31, 1}, {41, 1}, {71, 1}}), "RGRG");
}

// A picture let go of while it is on its way to OpenGL, before the thread has begun it, while it makes it or once it
// has and the frames have not taken it yet, is never taken: one unloaded is read again from its file when it is next
// drawn, and nothing of them stays on its way.
TEST_F(DrawingTest, APictureLetGoOfOnItsWayToOpenGLIsNotTaken) {
  constexpr int Side = 800;
  stage().draw();
  const std::vector<std::string> names = paintHalves("going", 4, Side);
  std::vector<RefPtr<Texture>> kept = preloadPainted(names, true);
  ASSERT_EQ(kept.size(), 4u);
  // Read, and due in the next frame, which hands all of them to the thread at once.
  step(Texture::ReadAheadFrames - 1);
  ASSERT_TRUE(kept[0]->sizeInOpenGL().isEmpty());
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
  stage().step();
  ASSERT_TRUE(Texture::handsOverOnAThread()) << "no context shares the window's textures here";
  for (const RefPtr<Texture>& texture : kept) ASSERT_EQ(texture->sizeInOpenGL(), Size(Side, Side));
  // The last two are still queued or being made; the second is made by the time the frames could take it.
  EXPECT_TRUE(kept[3]->unload());
  textures().forget(names[2]);
  kept[2] = nullptr;
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(30)));
  textures().forget(names[1]);
  kept[1] = nullptr;
  step(2);
  EXPECT_EQ(Texture::bytesOnTheirWay(), 0u);
  EXPECT_FALSE(Texture::handOverReadAhead());
  EXPECT_EQ(kept[0]->sizeInOpenGL(), Size(Side, Side));
  EXPECT_TRUE(kept[3]->sizeInOpenGL().isEmpty());

  add(scene(), sprite(names[0])).anchor(0, 0).at(0, 0).scale(0.02f);
  add(scene(), sprite(names[3])).anchor(0, 0).at(15, 0).scale(0.02f);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 1) << "the one unloaded, from its file";
  EXPECT_EQ(colorsAt({{1, 1}, {6, 1}, {16, 1}, {21, 1}}), "RGRG");
}

// What the readers made for a picture is let go of in a frame that draws nothing, also when the picture was taken by
// the frame that first drew it: a table's pictures come due together, and letting go of them all at once would weigh
// on a frame that draws.
TEST_F(DrawingTest, AReadingTakenIsLetGoOfInAFrameThatDrawsNothing) {
  paint("white.png", 20, [](int, int) { return White; });
  stage().draw();
  constexpr const char* Later[] = {"white.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Later);
  Sprite* white = add(scene(), sprite("white.png")).at(90, 10);
  stage().draw();
  EXPECT_EQ(kept.front()->sizeInOpenGL(), Size(20, 20));
  EXPECT_EQ(colorsAt({{90, 10}}), "W");

  white->setPosition({100, 10});
  EXPECT_TRUE(Texture::handOverReadAhead()) << "held while a frame that draws is under way";
  stage().draw();
  EXPECT_FALSE(Texture::handOverReadAhead()) << "let go of";
  EXPECT_EQ(colorsAt({{100, 10}}), "W");
}

TEST_F(DrawingTest, LoadingInTheBackgroundAnswersLaterAlsoOnFailure) {
  stage().draw();
  std::vector<RefPtr<Texture>> loaded;
  for (const char* path : {"quarters.png", "missing.png"}) {
    textures().loadAsync(path, [&](Texture* texture) { loaded.emplace_back(texture); });
  }
  EXPECT_TRUE(loaded.empty());
  step();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(loaded[0] && !loaded[1]);
  EXPECT_EQ(takeErrors().size(), 1u);
  add(scene(), make<Sprite>(make<SpriteFrame>(loaded[0]))).at(10, 10);
  EXPECT_EQ(colorsAt({{5, 15}, {15, 5}}), "R.");
}

TEST_F(DrawingTest, SheetsAndPictureFontsCutTheirPartsFromThePicture) {
  write("quarters.plist", R"(<plist><dict><key>frames</key><dict><key>green</key><dict>
      <key>x</key><integer>20</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict></dict></dict></plist>)");
  write("font.fnt",
        "common lineHeight=20\npage file=\"quarters.png\"\n"
        "char id=19975 x=0 y=20 width=20 height=20 xoffset=0 yoffset=0 xadvance=24\n");
  ASSERT_TRUE(sheets().load("quarters.plist"));
  add(scene(), sheetSprite("green")).at(5, 5);
  BitmapLabel* figures = add(scene(), bitmapLabel("万?万", "font.fnt")).kerning(8).anchor(0, 0).at(20, 0);
  add(scene(), atlasLabel("21+0", "quarters.png", {10, 10})).at(100, 0);
  // Drawn closer, each cell lies over the one before it.
  AtlasLabel* close = add(scene(), atlasLabel("21", "quarters.png", {10, 10})).kerning(-4).at(100, 30);

  EXPECT_EQ(colorsAt({{5, 5}}), "G");
  EXPECT_EQ(figures->size(), Size(32, 10));
  EXPECT_EQ(colorsAt({{25, 5}, {35, 5}, {45, 5}}), "B.B");
  EXPECT_EQ(colorsAt({{105, 5}, {115, 5}, {125, 5}, {135, 5}}), "BG.R");
  EXPECT_EQ(close->size(), Size(16, 10));
  EXPECT_EQ(colorsAt({{103, 35}, {108, 35}, {113, 35}, {118, 35}}), "BGG.");
}

TEST_F(DrawingTest, ANineSliceStretchesOnlyItsMiddle) {
  paint("frame.png", 60, [](int x, int y) { return x < 20 || y < 20 ? Red : x >= 40 || y >= 40 ? Green : Blue; });
  NineSlice* frame = add(scene(), nineSlice("frame.png", {200, 100})).centered();
  EXPECT_EQ(colorsAt({{8, 50}, {18, 50}, {182, 50}, {192, 50}, {100, 92}, {100, 80}, {100, 8}}), "RBBGRBG");
  frame->setInsets({0, 0, 5, 30});
  EXPECT_EQ(colorsAt({{150, 50}, {185, 50}, {195, 50}, {185, 70}}), "RBGR");
  place(frame).size(10, 100)->setInsets({});
  EXPECT_EQ(colorsAt({{93, 50}, {97, 50}, {102, 50}, {106, 50}}), ".RG.");
}

// The opaque middle of a large picture is drawn without blending, which spares a software rasteriser reading what lies
// under it, and the rest around it blended: together they show what the whole picture blended shows, as it does added
// over black, which is never split.
TEST_F(LargeDrawingTest, TheOpaqueMiddleOfALargePictureIsDrawnWithoutBlendingAndLooksTheSame) {
  // Translucent along its edges, and of another colour at each pixel, so that a part drawn from the wrong place shows.
  paint("panel.png", 64, [](int x, int y) {
    const bool edge = std::min({x, y, 63 - x, 63 - y}) < 3;
    return Color{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), static_cast<uint8_t>((x + y) * 2),
                 static_cast<uint8_t>(edge ? 100 : 255)};
  });
  Sprite* panel = add(scene(), sprite("panel.png")).at(240.25f, 120.5f).get();
  // However it is mirrored, the middle is cut from the right part of the picture.
  const Renderer::Stats& stats = renderer().stats();
  for (const Mirroring& mirroring : Mirrorings) {
    const char* name = mirroring.name;
    panel->setAdditive(false);
    mirroring.apply(panel, {10, 5.6f});
    stage().draw();
    EXPECT_EQ(stats.drawCalls, 2) << name;
    EXPECT_LT(stats.blended, stats.painted * 0.35) << name;
    const Image split = stage().screenshot();
    panel->setAdditive(true);
    const Image whole = stage().screenshot();
    ASSERT_EQ(split.pixels.size(), whole.pixels.size());
    const auto apart = [](uint8_t a, uint8_t b) { return std::abs(a - b) > 1; };
    size_t differing = 0;
    for (size_t i = 0; i < split.pixels.size(); ++i) {
      const Color a = split.pixels[i];
      const Color b = whole.pixels[i];
      differing += apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) || apart(a.a, b.a);
    }
    EXPECT_EQ(differing, 0u) << name;
  }

  // One as small as a card is drawn whole: many of them share one draw call, which splitting would break.
  panel->setAdditive(false);
  Mirrorings[0].apply(panel, {4.5f, 4.5f});
  stage().draw();
  EXPECT_EQ(renderer().stats().drawCalls, 1);
}

TEST_F(DrawingTest, TintAndOpacityReachChildrenOnlyWhenSwitchedOn) {
  ColorLayer* parent = add(scene(), colorBlock(Red.withAlpha(0), {10, 10}));
  add(parent, colorBlock(White, {10, 10}));
  EXPECT_EQ(pixel(5, 5), White);
  parent->setCascadesColor(true);
  EXPECT_EQ(pixel(5, 5), Red);
  parent->setCascadesOpacity(true);
  EXPECT_EQ(pixel(5, 5), Black);
}

TEST_F(DrawingTest, GrayscaleCoversASubtree) {
  Node* parent = add(scene(), group()).gray();
  add(add(parent, group()), colorBlock(Green, {10, 10}));
  add(scene(), colorBlock(Green, {10, 10})).at(10, 0);
  EXPECT_EQ(pixel(5, 5), Color(182, 182, 182));
  EXPECT_EQ(pixel(15, 5), Green);
  parent->setGrayscale(false);
  EXPECT_EQ(pixel(5, 5), Green);
}

TEST_F(DrawingTest, ClippingByAPictureHonoursItsAlphaThreshold) {
  Clipper* clipper = show(make<Clipper>(place(sprite("quarters.png")).at(10, 10)));
  add(clipper, make<ColorLayer>(White));
  const auto probes = [&] { return colorsAt({{5, 15}, {15, 5}, {30, 5}}); };
  EXPECT_EQ(probes(), "WW.");
  clipper->setAlphaThreshold(0.5);
  EXPECT_EQ(probes(), "W..");
  clipper->setInverted(true);
  EXPECT_EQ(probes(), ".WW");
}

TEST_F(DrawingTest, ClipsNestAndLeaveNothingBehind) {
  Node* view = add(scene(), group({80, 10}));
  view->setClipsChildren(true);
  Clipper* outer = add(view, make<Clipper>(rectangle({20, 0, 20, 100})));
  outer->setInverted(true);
  add(add(outer, make<Clipper>(rectangle({10, 0, 100, 100}))), make<ColorLayer>(White));
  add(show(make<Clipper>(rectangle({150, 0, 10, 100}))), make<ColorLayer>(Red));
  EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {30, 5}, {60, 5}, {60, 15}, {90, 5}, {155, 5}}), ".W.W..R");
}

TEST_F(DrawingTest, ProgressShowsAPartOfItsPicture) {
  using Fill = Progress::Fill;
  const std::tuple<Fill, float, std::string> cases[] = {
      {Fill::FromLeft, 50, "R.B"},  {Fill::FromRight, 50, ".G."},  {Fill::FromBottom, 50, "..B"},
      {Fill::Clockwise, 25, ".G."}, {Fill::Clockwise, 75, ".GB"},  {Fill::CounterClockwise, 25, "R.."},
      {Fill::Clockwise, 0, "..."},  {Fill::Clockwise, 140, "RGB"},
  };
  Progress* progress = add(scene(), make<Progress>(SpriteFrame::fromFile("quarters.png"))).at(10, 10);
  for (const auto& [fill, percent, expected] : cases) {
    progress->setFill(fill);
    progress->setPercent(percent);
    EXPECT_EQ(colorsAt({{5, 15}, {15, 15}, {5, 5}}), expected) << percent;
  }
}

TEST_F(DrawingTest, ChineseTextIsDrawnInItsColourInsideItsOutline) {
  add(scene(), label("十口", 80)).centered().textColor(Red).outline(Blue, 4);
  // The crossing of 十, a corner that it leaves empty, and the hole of 口.
  EXPECT_EQ(colorsAt({{60, 54}, {35, 25}, {140, 48}}), "R..");
  EXPECT_EQ(colorsAt({{51, 30}, {60, 30}, {67, 30}}), "BRB");
}

TEST_F(DrawingTest, TextSurvivesTheGlyphAtlasFillingUp) {
  std::string many;
  for (int i = 0; i < 64; ++i) many += std::string("\xE5\x9B") + static_cast<char>(0x80 + i);
  add(scene(), label("十", 80)).at(40, 50);
  add(scene(), label(many, 256)).anchor(0, 0).at(300, 0);
  add(scene(), label("十", 80)).at(140, 50);
  EXPECT_EQ(colorsAt({{40, 54}, {140, 54}}), "WW");
}

// A text moved is drawn with the glyphs that it found before, the outline's under its own; once its text changes, or
// the atlas has filled up and started anew, they are found again.
TEST_F(DrawingTest, MovedTextKeepsItsGlyphsWhileTheAtlasKeepsThem) {
  Label* text = add(scene(), label("十口", 80)).centered().textColor(Red).outline(Blue, 4);
  EXPECT_EQ(colorsAt({{51, 30}, {60, 30}, {67, 30}}), "BRB");
  text->setPosition(text->position() + Vec2(20, 10));
  EXPECT_EQ(colorsAt({{80, 64}, {55, 35}, {160, 58}}), "R..");
  EXPECT_EQ(colorsAt({{71, 40}, {80, 40}, {87, 40}}), "BRB");
  text->setText("口十");
  EXPECT_EQ(colorsAt({{160, 64}, {80, 58}}), "R.");

  std::string many;
  for (int i = 0; i < 64; ++i) many += std::string("\xE5\x9B") + static_cast<char>(0x80 + i);
  add(scene(), label(many, 256)).anchor(0, 0).at(300, 0);
  pixel(0, 0);
  text->setPosition(text->position() - Vec2(20, 10));
  EXPECT_EQ(colorsAt({{140, 54}, {60, 48}}), "R.");
  EXPECT_EQ(colorsAt({{131, 30}, {140, 30}, {147, 30}}), "BRB");
}

TEST_F(DrawingTest, BatchingMergesAcrossOtherTexturesButKeepsWhatOverlapsInOrder) {
  for (int i = 0; i < 6; ++i) {
    add(scene(), sprite("quarters.png")).at(10 + 30 * i, 10);
    add(scene(), colorBlock(White, {20, 5})).at(30 * i, 15);
  }
  stage().draw();
  EXPECT_EQ(renderer().stats().drawCalls, 2);

  add(scene(), sprite("quarters.png")).at(10, 10);
  const Image shot = stage().screenshot();
  EXPECT_EQ(shot.at(5, 82), Red);
  EXPECT_EQ(shot.at(35, 82), White);
}

// The first of two pictures of a kind is drawn early, right over the backdrop, with one of another kind over it. A
// picture beneath the second is then moved in front of the first, so that the two still share a call.
TEST_F(DrawingTest, APictureBeneathTheSecondOfAKindIsDrawnBeforeTheFirst) {
  paint("red.png", 20, [](int, int) { return Red; });
  paint("blue.png", 8, [](int, int) { return Blue; });
  add(scene(), colorBlock(White, {200, 100}));
  add(scene(), sprite("quarters.png")).anchor(0, 0).at(100, 10);
  add(scene(), sprite("red.png")).anchor(0, 0).at(10, 10);
  add(scene(), sprite("blue.png")).anchor(0, 0).at(12, 12);
  add(scene(), sprite("red.png")).anchor(0, 0).at(105, 15);
  stage().draw();
  EXPECT_EQ(renderer().stats().drawCalls, 4);
  EXPECT_EQ(windowColorsAt({{18, 18}, {13, 13}, {110, 20}, {117, 27}, {102, 12}, {118, 12}}), "RBRGBW");
}

// Seats apart, each a face of its own under a mask and a ring over it, take a draw call for each face and one for the
// masks and the rings of all: the faces are drawn before the rings, as early as what lies beneath allows. A mask is not
// stamped together with one whose picture reaches into it, nor with one that shares a column of pixels with it, which
// the first clears as it ends; and what lies on top stays on top.
TEST_F(DrawingTest, BatchingMergesAcrossMasksAndKeepsWhatOverlapsInOrder) {
  const Color faces[] = {Red, Green, Blue, Green};
  const auto seat = [&](float left, Sprite* face, float margin) {
    Clipper* clipper = show(make<Clipper>(rectangle({left, 10, 20, 20})));
    add(clipper, face).anchor(0, 0).at(left - margin, 10 - margin);
  };
  for (int i = 0; i < 4; ++i) {
    const std::string face = "face" + std::to_string(i) + ".png";
    paint(face, 48, [&](int, int) { return faces[i]; });
    seat(10.5f + 30 * i, sprite(face), 2);
    add(scene(), colorBlock(White, {4, 4})).anchor(0, 0).at(18.5f + 30 * i, 12);
  }
  // Two of the same picture, the first larger than its mask, the next clear at its lower left, where the first
  // would show if it were drawn through both masks at once.
  seat(130.5f, place(sprite("quarters.png")).flippedX().scale(1.2f), 2);
  seat(151.5f, place(sprite("quarters.png")).flippedX(), 0);
  seat(171.5f, sprite("face1.png"), 0);
  stage().draw();
  EXPECT_EQ(renderer().stats().drawCalls, 10);

  // The first column of each mask, the last, and those beside them.
  EXPECT_EQ(windowColorsAt({{10, 20}, {40, 20}, {70, 20}, {100, 20}, {130, 25}, {151, 25}, {171, 20}}), "RGBGGGG");
  EXPECT_EQ(windowColorsAt({{29, 20}, {59, 20}, {89, 20}, {119, 20}, {149, 15}, {170, 25}, {190, 20}}), "RGBGBRG");
  EXPECT_EQ(windowColorsAt({{9, 20}, {30, 20}, {39, 20}, {60, 20}, {150, 20}, {151, 15}, {191, 20}}), ".......");
  EXPECT_EQ(windowColorsAt({{20, 14}}), "W");
  add(scene(), sprite("quarters.png")).anchor(0, 0).at(10, 10);
  EXPECT_EQ(windowColorsAt({{19, 14}, {21, 14}, {25, 25}}), "BWG") << "over the ring";
}

// Stripes of one pixel, black and white, only look grey at a fraction of their size when their mipmaps are right, also
// for a picture that was first drawn at its size.
TEST_F(DrawingTest, AShrunkPictureIsSmoothedInsteadOfSampled) {
  for (const char* name : {"stripes.png", "fresh.png"})
    paint(name, 64, [](int x, int) { return x % 2 ? White : Black; });
  Sprite* first = add(scene(), sprite("stripes.png")).anchor(0, 0).at(100, 0);
  stage().draw();
  place(first).scale(0.25f);
  add(scene(), sprite("fresh.png")).anchor(0, 0).scale(0.25f);
  const Image shot = stage().screenshot();
  for (const int left : {0, 100}) {
    for (int x = left + 1; x < left + 7; ++x) {
      EXPECT_NEAR(shot.at(x, 96).r, 128, 16) << x;
    }
  }
}

// A screen made before the window first draws may read its pictures ahead before OpenGL has started: one of them drawn
// small is smoothed all the same, as are those read ahead later. Read whole and drawn at a fifth of their pixels,
// without mipmaps they would show every fifth stripe.
TEST_F(DrawingTest, APictureReadAheadBeforeTheWindowOpensIsSmoothedWhenShrunk) {
  for (const char* name : {"early.png", "later.png"}) paint(name, 64, [](int x, int) { return x % 2 ? White : Black; });
  const char* const early[] = {"early.png"};
  std::vector<RefPtr<Texture>> kept = textures().preload({}, early, TextureCache::Detail::Whole);
  ASSERT_EQ(renderer().context(), 0);
  add(scene(), sprite("early.png")).anchor(0, 0).scale(0.4f);
  stage().draw();
  const char* const later[] = {"later.png"};
  kept = textures().preload({}, later, TextureCache::Detail::Whole);
  step(Texture::ReadAheadFrames);
  add(scene(), sprite("later.png")).anchor(0, 0).at(100, 0).scale(0.4f);
  const Image shot = stage().screenshot();
  for (const int left : {0, 100}) {
    for (int x = left + 1; x < left + 11; ++x) {
      EXPECT_NEAR(shot.at(x, 95).r, 128, 24) << x;
    }
  }
}

// The window has one pixel to the unit and the package two: OpenGL holds its pictures halved until one is drawn
// larger, which is then read again whole, with every stripe of one pixel. Pictures made in memory are kept whole.
TEST_F(DrawingTest, PicturesReachOpenGLAtTheSizeTheyAreShownAt) {
  for (const char* name : {"stripes.png", "early.png"})
    paint(name, 64, [](int x, int) { return x % 2 ? White : Black; });
  Sprite* stripes = add(scene(), sprite("stripes.png")).anchor(0, 0);
  Sprite* made = add(scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(64, 64, Red), 2.f)))).at(100, 50);
  stage().draw();
  EXPECT_EQ(stripes->texture()->sizeInOpenGL(), Size(32, 32));
  EXPECT_EQ(made->texture()->sizeInOpenGL(), Size(64, 64));

  place(stripes).scale(2);
  EXPECT_EQ(colorsAt({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), ".W.W");
  EXPECT_EQ(stripes->texture()->sizeInOpenGL(), Size(64, 64));

  RefPtr<Texture> early;
  textures().loadAsync("early.png", [&](Texture* texture) { early = texture; });
  step();
  ASSERT_TRUE(early);
  EXPECT_EQ(early->sizeInOpenGL(), Size(32, 32));
}

TEST_F(DrawingTest, HalvingAveragesTwoByTwoAndKeepsAPixelAtLeast) {
  Image image(3, 1);
  image.pixels = {{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 0, 0, 255}};
  const Image half = image.halved();
  ASSERT_EQ(Size(half.width, half.height), Size(1, 1));
  EXPECT_EQ(half.at(0, 0), Color(128, 128, 128, 128));
  EXPECT_EQ(Image(1, 1).halved().pixels.size(), 1u);
}

// Pictures on a new screen are decoded together; one that is damaged fails alone.
TEST_F(DrawingTest, ADamagedPictureAmongOthersIsReportedAndTheOthersDrawn) {
  write("damaged.png", files::read("quarters.png")->substr(0, 40) + std::string(200, 'x'));
  paint("white.png", 20, [](int, int) { return White; });
  add(scene(), sprite("quarters.png")).at(10, 10);
  add(scene(), sprite("damaged.png")).at(50, 10);
  add(scene(), sprite("white.png")).at(90, 10);
  stage().draw();
  EXPECT_EQ(colorsAt({{5, 15}, {90, 10}}), "RW");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.png")));
}

// Going back to a screen need not decode its backdrop again; a picture that was never drawn is let go of.
TEST_F(DrawingTest, ANewScreenDrawsThePicturesOfTheLastOneWithoutReadingThemAgain) {
  const auto plain = [&](const std::string& name, Color color) { paint(name, 8, [=](int, int) { return color; }); };
  plain("drawn.png", Red);
  plain("undrawn.png", Red);
  add(scene(), sprite("drawn.png")).at(10, 10);
  stage().draw();
  ASSERT_TRUE(sprite("undrawn.png"));
  stage().replaceScene(make<Scene>());
  step();

  plain("drawn.png", Blue);
  plain("undrawn.png", Blue);
  add(scene(), sprite("drawn.png")).at(10, 10);
  add(scene(), sprite("undrawn.png")).at(30, 10);
  EXPECT_EQ(colorsAt({{10, 10}, {30, 10}}), "RB");
}

// A screen that closes gives back the pictures that it alone showed, those of its sheets too, a few seconds later, but
// for what another screen still shows; a sheet shown again is read from its file.
TEST_F(DrawingTest, AClosedScreenGivesBackItsPicturesSecondsLater) {
  // Pictures from outside the package, drawn at their size, and each more than the cache keeps of those that nobody
  // has shown for a while, both less than it keeps of those just closed.
  const TemporaryFolder outside;
  constexpr int Side = 1500;
  constexpr size_t Bytes = size_t{Side} * Side * sizeof(Color);
  ASSERT_TRUE(Image(Side, Side, Green).save(outside.path() + "sheet.png"));
  ASSERT_TRUE(Image(Side, Side, Red).save(outside.path() + "panel.png"));
  files::write(outside.path() + "sheet.plist", R"(<plist><dict><key>frames</key><dict><key>leaf</key><dict>
      <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>1500</integer><key>height</key><integer>1500</integer></dict></dict></dict></plist>)");
  ASSERT_TRUE(sheets().load(outside.path() + "sheet.plist"));
  add(scene(), sprite("quarters.png")).at(10, 10);
  Node* dialog = add(scene(), make<Node>()).z(1).get();
  add(dialog, sheetSprite("leaf")).anchor(0, 0).at(100, 0);
  add(dialog, sprite(outside.path() + "panel.png")).anchor(0, 0).at(150, 0);
  stage().draw();
  const size_t shown = textures().holding().bytes;
  ASSERT_GE(shown, 2 * Bytes);

  dialog->removeFromParent();
  stage().draw();
  wait(2);
  EXPECT_EQ(textures().holding().bytes, shown) << "kept a while, for a screen that opens again";
  // Let go of once a frame is shown rather than while one is stepped, as freeing them in OpenGL takes a while.
  for (int frame = 0; frame < 6 * 60 && textures().holding().bytes == shown; ++frame) {
    stage().step();
    ASSERT_EQ(textures().holding().bytes, shown) << "while frame " << frame << " is stepped";
    stage().endFrame();
  }
  EXPECT_LT(textures().holding().bytes, Bytes) << "what the screen beneath shows";
  EXPECT_EQ(colorsAt({{5, 5}}), "B");

  add(scene(), sheetSprite("leaf")).anchor(0, 0).at(100, 0);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 1);
  EXPECT_EQ(colorsAt({{110, 10}}), "G");
}

// Of the pictures that screens closed a moment ago showed, no more than a few screens' worth is kept: those closed
// last find their pictures still there, the one closed before them, beyond that, reads its own again.
TEST_F(DrawingTest, ClosedScreensKeepTheirPicturesWithinALimitThoseClosedLastFirst) {
  // Pictures from outside the package, drawn at their size: two are about as much as is kept.
  const TemporaryFolder outside;
  constexpr int Side = 1500;
  const std::pair<std::string, char> pictures[] = {
      {outside.path() + "first.png", 'R'}, {outside.path() + "second.png", 'G'}, {outside.path() + "third.png", 'B'}};
  for (const auto& [path, color] : pictures) {
    ASSERT_TRUE(Image(Side, Side, color == 'R' ? Red : color == 'G' ? Green : Blue).save(path));
  }
  add(scene(), sprite("quarters.png")).at(10, 10);
  for (const auto& [path, color] : pictures) {
    Node* dialog = add(scene(), sprite(path)).anchor(0, 0).at(100, 0).z(1).get();
    stage().draw();
    dialog->removeFromParent();
    stage().draw();
  }
  // Looked through within the seconds for which the closed screens' pictures are kept.
  wait(1.5f);

  for (const auto& [path, color] : pictures | std::views::reverse) {
    Node* again = add(scene(), sprite(path)).anchor(0, 0).at(100, 0).z(1).get();
    stage().draw();
    EXPECT_EQ(renderer().stats().decoded, color == 'R' ? 1 : 0) << path;
    EXPECT_EQ(colorsAt({{110, 10}}), std::string(1, color));
    again->removeFromParent();
  }
}

// A screen that reads its pictures ahead right after others closed makes room for them among the pictures kept of
// those: the one closed last still finds its own, the one before reads its own again.
TEST_F(DrawingTest, PicturesReadAheadTakeTheirRoomFromThoseKeptOfClosedScreens) {
  const TemporaryFolder outside;
  constexpr int Side = 1500;
  const std::pair<std::string, int> closed[] = {{outside.path() + "first.png", 1}, {outside.path() + "second.png", 0}};
  for (const auto& [path, decodes] : closed) ASSERT_TRUE(Image(Side, Side, Green).save(path));
  paint("ahead.png", 1400, [](int, int) { return Blue; });
  add(scene(), sprite("quarters.png")).at(10, 10);
  for (const auto& [path, decodes] : closed) {
    Node* dialog = add(scene(), sprite(path)).anchor(0, 0).at(100, 0).z(1).get();
    stage().draw();
    dialog->removeFromParent();
    stage().draw();
  }
  wait(0.1f);
  const char* const ahead[] = {"ahead.png"};
  const std::vector<RefPtr<Texture>> next = textures().preload(ahead);
  wait(1.5f);
  ASSERT_FALSE(next.front()->sizeInOpenGL().isEmpty());
  for (const auto& [path, decodes] : closed | std::views::reverse) {
    Node* again = add(scene(), sprite(path)).anchor(0, 0).at(100, 0).z(1).get();
    stage().draw();
    EXPECT_EQ(renderer().stats().decoded, decodes) << path;
    EXPECT_EQ(colorsAt({{110, 10}}), "G");
    again->removeFromParent();
  }
}

// What a picture was decoded into is let go of as it reaches OpenGL, mostly from blocks that the heaps keep for the
// program's later use: that memory goes back to the system within a second, and not only once a screen's pictures go.
TEST_F(DrawingTest, WhatPicturesWereDecodedIntoIsHandedBackWithinASecond) {
  constexpr int Side = 1200;
  paint("backdrop.png", Side, [](int, int) { return Green; });
  wait(2);
  ASSERT_LT(Texture::bytesFreedSinceHandedBack(), Texture::HandedBackBytes);
  add(scene(), sprite("backdrop.png")).anchor(0, 0).at(0, 0);
  stage().draw();
  const Size stored = textures().load("backdrop.png")->sizeInOpenGL();
  EXPECT_GE(Texture::bytesFreedSinceHandedBack(), static_cast<size_t>(stored.width * stored.height) * sizeof(Color));
  wait(1.5f);
  EXPECT_EQ(Texture::bytesFreedSinceHandedBack(), 0u);
  EXPECT_EQ(colorsAt({{5, 5}}), "G");
}

TEST_F(DrawingTest, ARenderTargetKeepsTransparencyAndReportsSaving) {
  const RefPtr target = make<RenderTarget>(Size(20, 20));
  ASSERT_TRUE(target->draw(place(sprite("quarters.png")).at(10, 10)));
  ASSERT_TRUE(target->draw(place(colorBlock(White.withAlpha(128), {10, 10})).at(10, 0)));

  std::vector<bool> saved;
  target->save(package.path() + "copy.png", [&](bool ok) { saved.push_back(ok); });
  target->save(package.path() + "no/such/folder.jpg", [&](bool ok) { saved.push_back(ok); });
  step();
  EXPECT_THAT(saved, ElementsAre(true, false));
  const Image copy = *Image::decode(*files::read("copy.png"));
  EXPECT_EQ(copy.at(5, 5), Red);
  EXPECT_EQ(copy.at(15, 15), White.withAlpha(128));
}

// The game's own clock is the wall clock, as it is for a player, also after tests on a simulated one: pictures of
// stripes of one pixel in a package of two pixels to the unit, on a stage of one.
class DrawingOnTheWallClockTest : public testing::Test {
 protected:
  DrawingOnTheWallClockTest() {
    clock::useRealTime();
    files::setPackageFolder(package.path());
    files::write(package.path() + "package.json", R"({"pixelsPerUnit": 2})");
    Image stripes(64, 64);
    for (int i = 0; i < 64 * 64; ++i) stripes.pixels[i] = i % 2 ? White : Black;
    EXPECT_TRUE(stripes.save(package.path() + "stripes.png"));
    stage().open({.size = {200, 100}, .offscreen = true});
    stage().replaceScene(make<Scene>());
    stage().step();
  }
  ~DrawingOnTheWallClockTest() override { stage().close(); }

  // Settled as a screen would be a second after it opened, the window's own events of its opening read.
  static void settle() {
    for (int frame = 0; frame < 60; ++frame) {
      stage().step();
      stage().drawChanges();
    }
    stage().window()->readEvents();
  }

  const TemporaryFolder package;
};

// A picture drawn larger than OpenGL holds it is drawn as it is while its file is read again on another thread, and
// then with all its detail.
TEST_F(DrawingOnTheWallClockTest, APictureDrawnLargerGainsItsDetailFromAnotherThread) {
  Sprite* picture = add(stage().scene(), sprite("stripes.png")).anchor(0, 0);
  stage().draw();
  EXPECT_EQ(picture->texture()->sizeInOpenGL(), Size(32, 32));
  place(picture).scale(2);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (picture->texture()->sizeInOpenGL() != Size(64, 64) && std::chrono::steady_clock::now() < giveUp) {
    stage().draw();
  }
  const Image shot = stage().screenshot();
  EXPECT_EQ(shot.at(0, 99), Black);
  EXPECT_EQ(shot.at(1, 99), White);
}

// A picture read ahead is taken in the first frame after its reader is done, not so many frames after it was asked
// for as on a simulated clock, and reaches OpenGL before anything draws it.
TEST_F(DrawingOnTheWallClockTest, APictureReadAheadIsTakenAsSoonAsItHasBeenRead) {
  stage().draw();
  constexpr const char* Stripes[] = {"stripes.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Stripes);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(20)));
  EXPECT_TRUE(kept.front()->sizeInOpenGL().isEmpty());
  // Drawn as the stage's own loop draws it, with nothing to draw, so that the picture may reach OpenGL.
  stage().step();
  stage().drawChanges();
  EXPECT_EQ(kept.front()->sizeInOpenGL(), Size(64, 64));
  add(stage().scene(), sprite("stripes.png")).anchor(0, 0);
  stage().draw();
  EXPECT_EQ(renderer().stats().decoded, 0);
}

// The hall covered by an opaque screen, its loops going on beneath, with a large picture read ahead for the next
// screen: the stage wakes on the covered loops' beat, once a second, and the picture reaches OpenGL in one of those
// wakes rather than keeping the stage awake a frame at a time while it is handed over.
TEST_F(DrawingOnTheWallClockTest, ACoveredHallWithALargePictureReadAheadWakesOnlyOnItsBeat) {
  constexpr int Side = 1024;
  EXPECT_TRUE(Image(Side, Side, Red).save(package.path() + "large.png"));
  Node* loop = add(stage().scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(20, 20, Green))))).at(50, 50);
  loop->runAction(act::ambient(act::forever(act::rotateBy(1, 90))));
  add(stage().scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(200, 100, Blue))))).anchor(0, 0);
  settle();
  constexpr const char* Large[] = {"large.png"};
  const std::vector<RefPtr<Texture>> kept = textures().preload(Large, {}, TextureCache::Detail::Whole);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(20)));
  stage().scene()->scheduleOnce("end", 2, [] { stage().quit(); });
  const uint64_t wakes = stage().wakes();
  const uint64_t drawn = stage().framesDrawn();
  stage().run();
  EXPECT_EQ(kept.front()->sizeInOpenGL(), Size(Side, Side));
  EXPECT_LE(stage().wakes() - wakes, 5u) << "woke " << stage().wakes() - wakes;
  EXPECT_EQ(stage().framesDrawn(), drawn);
}

// A picture read ahead that a reader is still reading keeps no frame looking for it: the still screen rests until the
// reader ends, and the picture is taken in the frame that the reader wakes.
TEST_F(DrawingOnTheWallClockTest, APictureStillBeingReadAheadLeavesTheStageAtRestUntilItHasBeenRead) {
  // Noise, which its file does not pack, so that reading it takes a good part of a second.
  constexpr int Side = 2560;
  Image noise(Side, Side);
  uint32_t seed = 1;
  for (Color& pixel : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = Color(static_cast<int>(seed >> 24), static_cast<int>(seed >> 16 & 255), static_cast<int>(seed >> 8 & 255));
  }
  ASSERT_TRUE(noise.save(package.path() + "noise.png"));
  add(stage().scene(), make<Sprite>(make<SpriteFrame>(make<Texture>(Image(200, 100, Blue))))).anchor(0, 0);
  settle();
  constexpr const char* Noise[] = {"noise.png"};
  const auto asked = std::chrono::steady_clock::now();
  const std::vector<RefPtr<Texture>> kept = textures().preload(Noise, {}, TextureCache::Detail::Whole);
  ASSERT_TRUE(Texture::waitForReadingAhead(std::chrono::seconds(20)));
  const double readingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  ASSERT_GE(readingSeconds, 0.1) << "read too quickly to show the frames that look for it";
  // Asked for again, on its own: the reading above was waited for.
  textures().forget(files::find("noise.png"));
  kept.front()->unload();
  const std::vector<RefPtr<Texture>> again = textures().preload(Noise, {}, TextureCache::Detail::Whole);
  stage().scene()->scheduleOnce("end", 2 + readingSeconds, [] { stage().quit(); });
  const uint64_t wakes = stage().wakes();
  stage().run();
  EXPECT_EQ(again.front()->sizeInOpenGL(), Size(Side, Side));
  // A frame that looked for it would wake the stage some sixty times a second of the reading; a loaded machine adds a
  // wake or two of its own.
  const auto most = 6 + static_cast<uint64_t>(readingSeconds * 10);
  EXPECT_LE(stage().wakes() - wakes, most) << "woke " << stage().wakes() - wakes << " in a reading of " << readingSeconds
                                           << " s";
}

}  // namespace

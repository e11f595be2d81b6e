#include "Tests/Classes/offline/OfflineFixture.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "hall/Home.h"
#include "hall/Splash.h"
#include "records/Process.h"
#include "table/Game.h"
#include "table/seats/Role.h"
#include "table/seats/RoleLayer.h"
#include "table/seats/RolePop.h"

namespace {

using OfflineTable = OfflineFixture;

TEST_F(OfflineTable, ShowsTheVariantAndDealsAHand) {
  open(OfflinePlayType::FourDecks);
  wait(15);
  EXPECT_TRUE(shows("theme/txt_theme_1.png"));
  EXPECT_EQ(hand<Card>().size(), 33u);
  shot("offline_table");
}

// The marks, answers and buttons of a hand, and the deck switch that the offline table offers during one, are decoded
// while the table's first frames go on, before any of them shows, so that no frame of the hand decodes one.
TEST_F(OfflineTable, DecodesThePicturesOfAHandInItsFirstFrames) {
  framesDrawnIn(1);
  model().setPlayType(OfflinePlayType::FourDecks);
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::FourDecks));
  // The deal's first frames all draw: most pictures reach OpenGL in the frames after them, which draw nothing.
  framesDrawnIn(engine::Texture::ReadAheadFrames * 3);
  std::vector<const char*> pictures(Game::picturesOfAHand().begin(), Game::picturesOfAHand().end());
  pictures.push_back("icon/offline/404.png");
  for (const char* picture : pictures) scene()->addChild(engine::place(engine::sprite(picture)).at(640, 360));
  // Those shown small too, the badges that swell from small at a hand's end and the count of a big play that comes to
  // rest smaller among them, have their mipmaps by then.
  std::vector<const char*> small(Game::picturesShownSmall().begin(), Game::picturesShownSmall().end());
  small.insert(small.end(), {"anim/animtxt/anim_bg.png", "anim/animtxt/anim_stifle.png", "bg/bg_pop_green.png",
                             "anim/cardnum/cardnum_6.png", "anim/cardnum/txt_num.png"});
  for (const char* picture : small) scene()->addChild(engine::place(engine::sprite(picture)).at(640, 360).scale(0.3f));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(engine::renderer().stats().decoded, 0);
}

// At a window that scales the table, as most do. The texts that a hand writes from its deal to the player's first
// turn, the phases, the series, the round under the logo, the clocks and the deck switch's count, are rasterised as
// the table opens: no frame after its first rasterises a glyph.
class OfflineTableScaled : public OfflineFixture {
 protected:
  OfflineTableScaled() : OfflineFixture({1280, 720}) {}
};

TEST_F(OfflineTableScaled, RasterisesTheTextsOfAHandAsItOpens) {
  framesDrawnIn(1);
  model().setPlayType(OfflinePlayType::SixDecks);
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  framesDrawnIn(1);
  int glyphs = 0;
  int drawn = 0;
  const auto drawFrame = [&] {
    if (framesDrawnIn(1) == 0) return;
    ++drawn;
    glyphs += engine::renderer().stats().glyphs;
  };
  int frames = 0;
  for (; frames < 3600 && !sees(Play); ++frames) drawFrame();
  // And the first second of the turn.
  for (int i = 0; i < 60; ++i) drawFrame();
  ASSERT_LT(frames, 3600);
  EXPECT_GT(drawn, 100);
  EXPECT_EQ(glyphs, 0);

  // Nor do the seats' bubbles when they call out, as they do at a hand's end, or count a seat's last cards.
  int seats = 0;
  scene()->walk([&](engine::Node& node) {
    if (dynamic_cast<RoleLayer*>(&node) == nullptr) return;
    node.walk([&](engine::Node& inner) {
      if (auto* role = dynamic_cast<Role*>(&inner)) {
        role->showPop(RolePop::BigJoker);
        role->showPopCount(6);
        ++seats;
      }
    });
  });
  EXPECT_EQ(seats, 6);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_TRUE(shows("6张"));
  EXPECT_EQ(engine::renderer().stats().glyphs, 0);
}

// The sheets of every effect that a play can show, the flash beside a long play's count among them, are read ahead once
// the deal has begun: the frame that first shows one, at the size that the table shows it, decodes none.
TEST_F(OfflineTableScaled, ReadsTheSheetsOfTheBigPlaysAhead) {
  framesDrawnIn(1);
  model().setPlayType(OfflinePlayType::SixDecks);
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  wait(1);
  framesDrawnIn(engine::Texture::ReadAheadFrames * 3);
  // A frame of each, as the effects take them: the burnings and their answers, the count's flash, the clock's flames,
  // a burning lost and the dial of the last seconds.
  for (const char* frame : {"anim/spark_red_1.png", "anim/snow_1.png", "anim/fire_1.png", "anim/burn_circle_1.png",
                            "anim/pail_1.png", "anim/water_down_1.png", "anim/ice_break_1.png", "playcard_1.png",
                            "anim/anim_shaopai_game/heat.png", "anim/anim_fireLose/ring.png",
                            "anim/anim_djs/dial.png"}) {
    engine::Sprite* shown = engine::sheetSprite(frame);
    ASSERT_TRUE(shown) << frame;
    scene()->addChild(engine::place(shown).at(640, 360).scale(win::scaleFit));
    EXPECT_EQ(framesDrawnIn(1), 1) << frame;
    EXPECT_EQ(engine::renderer().stats().decoded, 0) << frame;
    shown->removeFromParent();
  }
}

// The table's backdrop, which the offline hall shows too, and its card sheet, which the hand shows at its full size and
// the seats small, are in OpenGL before those screens open, as they draw them: their first frames send neither. Nor
// does the hall's first frame send the hall's backdrop.
TEST_F(OfflineTableScaled, FindsItsBackdropAndCardsInOpenGLWhenOpenedFromTheHall) {
  const auto inTheHall = [this] {
    bool found = false;
    scene()->walk([&found](engine::Node& node) { found = found || dynamic_cast<Home*>(&node); });
    return found;
  };
  // The game's window is open before the splash is made.
  framesDrawnIn(1);
  startConnection();
  engine::stage().replaceScene(Splash::createScene());
  for (int frames = 0; frames < 600 && !inTheHall(); ++frames) {
    // As the other frames, with what the readers read before it.
    engine::Texture::waitForReadingAhead(std::chrono::seconds(30));
    engine::stage().step();
    if (!inTheHall()) engine::stage().drawChanges();
  }
  ASSERT_TRUE(inTheHall());
  engine::Texture* hall = engine::textures().load("bg/bg_homeBg.png");
  ASSERT_TRUE(hall);
  const engine::Size hallSize = hall->sizeInOpenGL();
  EXPECT_FALSE(hallSize.isEmpty());
  framesDrawnIn(1);
  EXPECT_EQ(hall->sizeInOpenGL(), hallSize);
  framesDrawnIn(engine::Texture::ReadAheadFrames + 1);
  engine::Texture* cards = engine::textures().load("card/card.png");
  engine::Texture* backdrop = engine::textures().load("bg/bg_gradient.png");
  ASSERT_TRUE(cards && backdrop);
  EXPECT_EQ(cards->sizeInOpenGL(), cards->pixelSize());
  EXPECT_FALSE(backdrop->sizeInOpenGL().isEmpty());
  // Nothing is left to decode for them, the cards' mipmaps included.
  const engine::Texture::Use uses[] = {{cards, true}, {backdrop, false}};
  EXPECT_EQ(engine::Texture::prepare(uses), 0u);
  const engine::Size cardsSize = cards->sizeInOpenGL();
  const engine::Size backdropSize = backdrop->sizeInOpenGL();

  openHall();
  framesDrawnIn(1);
  open(OfflinePlayType::SixDecks);
  for (int frames = 0; frames < 600 && hand<Card>().empty(); ++frames) framesDrawnIn(1);
  framesDrawnIn(60);
  ASSERT_FALSE(hand<Card>().empty());
  EXPECT_EQ(cards->sizeInOpenGL(), cardsSize);
  EXPECT_EQ(backdrop->sizeInOpenGL(), backdropSize);
  EXPECT_EQ(cards->revision() + backdrop->revision(), 0);
}

TEST_F(OfflineTable, OpensAWebPageOverTheHand) {
  open(OfflinePlayType::FourDecks);
  send("NTF_SHOW_WEBVIEW", ValueMap{{"url", "http://127.0.0.1:1/none"}, {"title", ""}});
  wait(1);
  settleHttp();
  EXPECT_TRUE(shows("bg/bg_common.png"));
  press(engine::Key::Back);
  wait(1);
  EXPECT_FALSE(sees("bg/bg_common.png"));
}

TEST_F(OfflineTable, PlaysAHandToItsSettlementAndStartsTheNext) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(playHand()) << dump();
  // The pause before the settlement names no phase of play.
  wait(0.5f);
  EXPECT_FALSE(sees(phaseName(Phase::PlayPassOrGive)));
  wait(3.5f);
  shot("offline_result");
  ASSERT_TRUE(shows("确 定"));
  EXPECT_FALSE(sees(Start));
  tap("确 定");
  EXPECT_TRUE(shows(Start));
  // The settlement can be looked at again.
  tap("查");
  EXPECT_TRUE(shows("确 定"));
  tap("确 定");

  tap(Start);
  tap("开始游戏");
  wait(8);
  EXPECT_EQ(recorder.count("SHOW_START"), 2);
  EXPECT_FALSE(sees(Start));
  EXPECT_FALSE(sees("确 定"));
}

TEST_F(OfflineTable, ASeatOpensTheStatisticsExceptOverTheSettlement) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(waitForTurn());
  send("SHOW_OFFLINE_SCORE");
  ASSERT_TRUE(shows("我的战绩"));
  tap("button/btn_x.png");
  EXPECT_FALSE(sees("我的战绩"));

  ASSERT_TRUE(playHand());
  send("SHOW_OFFLINE_SCORE");
  EXPECT_FALSE(sees("我的战绩"));
}

}  // namespace

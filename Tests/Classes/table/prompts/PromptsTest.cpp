#include "Engine/core/Scheduler.h"
#include "Engine/render/TextureCache.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "game/rules/values/TokenVO.h"
#include "models/table/GameModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/RoomModel.h"
#include "records/RoomType.h"
#include "table/hand/DeckLayer.h"
#include "table/prompts/AnimGameStart.h"
#include "table/prompts/ClockLayer.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/RoleBar.h"

namespace {

class Prompts : public TableFixture {
 protected:
  static void announce(const QVPROCESS& process, const char* event = "SHOW_PROCESS") { send(event, &process); }
};

TEST_F(Prompts, EachPhaseHasItsBannerAndTakesTheLastOneAway) {
  show(TipLayer::create());
  const std::pair<QVPROCESS, const char*> cases[] = {
      {{0, 2}, "发牌中"},
      {{3, 2}, "txt/txt_tri_point.png"},
      {{7, 2}, "txt/txt_tri_top3.png"},
      {{8, 2}, "txt/txt_tri_back.png"},
      {{17, 2}, "等待其他玩家要头"},
      {{12, 2, 2, false, {{"showtip", true}}}, "等待其他玩家烧牌"},
      {{14}, "txt/txt_abandon.png"},
  };
  for (const auto& [process, shown] : cases) {
    announce(process);
    wait(1);
    EXPECT_TRUE(shows(shown));
    announce({Phase::Play});
    EXPECT_EQ(dump(), "") << shown;
  }
  for (const QVPROCESS& silent :
       {QVPROCESS{18, 2}, QVPROCESS{12, 2, 0, false, {{"showtip", true}}}, QVPROCESS{12, 2, 2}}) {
    announce(silent);
    wait(1);
    EXPECT_EQ(dump(), "");
  }
}

// On a phone held sideways a large hand's top row reaches highest: what is said about the local turn or the phase
// stays above it.
TEST_F(Prompts, TheLocalAnswerThePhaseAndTheWarningsAboutAPlayStandClearOfTheHand) {
  show(TipLayer::create());
  show(RoleBar::create());
  send("SHOW_START");
  send("SHOW_CARD_PASSED", 0);
  send("SHOW_UNBEATABLE");
  send("SHOW_PATTERN_UNDEFINED");
  wait(0.1f);
  for (const char* picture : {"txt/txt_pass.png", "txt/txt_unbeatable.png", "txt/txt_pattern_undefined.png"}) {
    const engine::Node* shown = find(picture);
    ASSERT_NE(shown, nullptr) << picture;
    EXPECT_GE(shown->worldBounds().bottom(), DeckLayer::highestTop()) << picture;
  }
  // So does the name of a phase, over the suits of a two-row hand.
  announce({Phase::Buy, 2});
  wait(0.5f);
  ASSERT_TRUE(shows("买3买4"));
  EXPECT_GE(find("bg/bg_prompt.png")->worldBounds().bottom(), DeckLayer::highestTop());
}

// A pass that follows a play that nothing beats, whichever comes first, reads beside the warning about it: the word
// stands over the logo until the warning has gone, and then comes back down over the hand.
TEST_F(Prompts, TheLocalPassAndTheWarningThatNothingBeatsThePlayReadApart) {
  show(TipLayer::create());
  show(RoleBar::create());
  send("SHOW_START");
  const auto apart = [this] {
    wait(0.1f);
    const Rect common =
        find("txt/txt_pass.png")->worldBounds().intersection(find("txt/txt_unbeatable.png")->worldBounds());
    return common.size.width <= 3 || common.size.height <= 3;
  };
  send("SHOW_UNBEATABLE");
  send("SHOW_CARD_PASSED", 0);
  EXPECT_TRUE(apart());
  send("SHOW_TOKEN", TokenVO::create(0, TokenType::Play, {}, 0, 0));
  send("SHOW_CARD_PASSED", 0);
  wait(TipLayer::WarningSeconds);
  send("SHOW_UNBEATABLE");
  EXPECT_TRUE(apart());
  const float lifted = find("txt/txt_pass.png")->worldBounds().bottom();
  wait(TipLayer::WarningSeconds);
  EXPECT_FALSE(shows("txt/txt_unbeatable.png"));
  const float overHand = find("txt/txt_pass.png")->worldBounds().bottom();
  EXPECT_GE(overHand, DeckLayer::highestTop());
  EXPECT_LT(overHand, lifted);
}

// Once the table has read their pictures ahead, the frames that draw nothing work out where the tips' plate and band
// are opaque and where clear, which leaves nothing of them for the frame that first shows one; each of those frames
// asked for, so that the stage's own loop does not do them all in one wake.
TEST_F(Prompts, ThePicturesOfTheTipsAreLookedIntoWhileNothingIsDrawn) {
  show(engine::colorBlock(colors::Black, {10, 10}));
  engine::stage().draw();
  constexpr const char* Pictures[] = {"bg/bg_prompt.png", "bg/bg_tip_black.png"};
  const std::vector<RefPtr<engine::Texture>> kept = engine::textures().preload(Pictures);
  TipLayer* layer = show(TipLayer::create());
  engine::stage().draw();
  EXPECT_EQ(framesDrawnIn(1), 0);
  EXPECT_TRUE(engine::scheduler().isNextFrameAskedFor());
  EXPECT_EQ(framesDrawnIn(engine::Texture::ReadAheadFrames + 10), 0);
  EXPECT_EQ(engine::Node::learnPicturesOf(*layer).parts, 0);
  EXPECT_FALSE(engine::scheduler().isNextFrameAskedFor());
}

TEST_F(Prompts, ACountdownStopsAtZeroAndStartsAfreshWithTheNextBanner) {
  show(TipLayer::create());
  announce({Phase::Revolt, 15, 1, true});
  wait(2.5f);
  EXPECT_TRUE(shows("13秒"));
  announce({Phase::TributeBack, 2, 0, true, {{"nick", "上家"}, {"count", 3}}}, "SHOW_MY_PROCESS");
  wait(0.8f);
  EXPECT_TRUE(shows("2秒"));
  EXPECT_TRUE(shows(" 上家 "));
  wait(4);
  EXPECT_TRUE(shows("0秒"));
  announce({Phase::Revolt, 15, 1, true}, "SHOW_VIDEO_PROCESS");
  EXPECT_FALSE(sees("秒"));
}

TEST_F(Prompts, TellsHowFarAMatchHasCome) {
  app->gameModel->setOnlineGame(true);
  app->roomModel->setCurrentRoom({.roomtype = kMobileFeeRoomType});
  app->mobileFeeModel->setMobileFeeSchedule({6, 5, 40});
  show(TipLayer::create());
  send("SHOW_TRIBUTE_SCHEDULE", ValueList{2, 5});
  wait(1);
  EXPECT_TRUE(shows("今日已完成5局，最终比赛分40"));
  EXPECT_TRUE(shows("比赛场-每轮连玩5局，当前第2局"));
  EXPECT_EQ(recorder.last("NTF_TTIBUTETIP_SHOW ").asString(), "第2局");
}

TEST_F(Prompts, TheDotsOfTheWaitingBannerRun) {
  show(AnimGameStart::create());
  send("SHOW_GAME_START", ValueMap{{"first", "即将开始"}, {"second", "请稍候"}});
  wait(1.7f);
  EXPECT_TRUE(shows("即将开始..."));
  wait(0.5f);
  EXPECT_FALSE(sees("即将开始.."));
}

TEST_F(Prompts, AClockFliesFromSeatToSeat) {
  ClockLayer* clocks = show(ClockLayer::create());
  announce({Phase::Play, 10, 2, false});
  wait(2);
  EXPECT_TRUE(shows("出牌"));
  send("SHOW_CLOCK_STOP");

  // It comes in on the way from the seat before, over the last third of it.
  announce({Phase::Play, 3, 3, true});
  const Node* clock = clocks->childByTag(3);
  const Vec2 before = ClockLayer::getPosition(2);
  const Vec2 own = ClockLayer::getPosition(3);
  EXPECT_NEAR(clock->position().distanceTo(own), before.distanceTo(own) / 3, 0.5f);
  EXPECT_NEAR(clock->position().distanceTo(before), before.distanceTo(own) * 2 / 3, 0.5f);
  wait(1.1f);
  EXPECT_EQ(clock->position(), ClockLayer::getPosition(3));
  EXPECT_EQ(recorder.last("SHOW_CLEAR_OPTION")["seat"].asInt(), 3);
  EXPECT_TRUE(shows("2"));
  wait(3.1f);
  EXPECT_TRUE(shows("0")) << "a play clock blinks when the time is up";
}

// A seat's clock is started again at its next turn: it neither blinks nor burns on from the last one.
TEST_F(Prompts, AClockStartedAgainForgetsItsLastTurn) {
  ClockLayer* clocks = show(ClockLayer::create());
  send("SHOW_BURNING_SELECTED", 0);
  announce({Phase::Play, 1, 0, true});
  wait(0.5f);
  ASSERT_TRUE(shows("anim_shaopai_game"));
  wait(1.7f);

  send("SHOW_START");
  announce({Phase::Play, 5, 0, true});
  const Node* clock = clocks->childByTag(0);
  for (int step = 0; step < 4; ++step) {
    wait(0.25f);
    if (step > 0) EXPECT_EQ(clock->opacity(), 255) << "after " << (step + 1) * 0.25f << " s";
  }
  EXPECT_TRUE(shows("4"));
  EXPECT_FALSE(sees("anim_shaopai_game"));
  EXPECT_EQ(clocks->childCount(), 1);
}

TEST_F(Prompts, EveryBurnerHasAClockOfHisOwn) {
  ClockLayer* clocks = show(ClockLayer::create());
  announce({12, 3, 1, true, {{"give", true}, {"seats", ValueList{Unset, 1, 4}}}});
  send("SHOW_CLOCK_STOP", Unset);
  EXPECT_EQ(clocks->childCount(), 2);
  send("SHOW_CLOCK_STOP", 1);
  EXPECT_EQ(clocks->childCount(), 1);
  EXPECT_TRUE(clocks->childByTag(4));
}

TEST_F(Prompts, MyOwnDecisionsBringAClockThatBurnsWithMe) {
  ClockLayer* clocks = show(ClockLayer::create());
  send("SHOW_TOKEN", TokenVO::create(3, TokenType::Revolt, {}, 5, 0));
  send("SHOW_TOKEN", TokenVO::create(0, TokenType::Revolt, {}, 0.5f, 0));
  send("SHOW_TOKEN", TokenVO::create(0, TokenType::Play, {}, 5, 0));
  EXPECT_EQ(clocks->childCount(), 0);

  send("SHOW_BURNING_SELECTED", 0);
  send("SHOW_TOKEN", TokenVO::create(0, TokenType::WantDoor, {}, 2, 0));
  wait(0.5f);
  EXPECT_TRUE(shows("anim_shaopai_game"));
  wait(2);
  EXPECT_FALSE(sees("bg/bg_clock.png"));
}

}  // namespace

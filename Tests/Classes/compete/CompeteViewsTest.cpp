// The competition hall's views: the daily match's panel and questions, the texts of the competition list, the apply
// dialog's ways in, the waiting room's ladder and ring, the records and the standings.
#include <gtest/gtest.h>

#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Placing.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "compete/CompeteApplyDialog.h"
#include "compete/CompeteDetailLayer.h"
#include "compete/CompeteLayer.h"
#include "compete/CompeteRecordLayer.h"
#include "compete/DDZCompeteLayer.h"
#include "compete/DDZCompeteWaiting.h"
#include "compete/mobilefee/MobileFeeDialog.h"
#include "compete/mobilefee/MobileFeeLayer.h"
#include "compete/mobilefee/MobileFeeRank.h"
#include "models/session/LocalStorageModel.h"
#include "models/social/RankInfoModel.h"
#include "models/table/CompeteModel.h"
#include "models/table/MobileFeeModel.h"

namespace {

// One id serves the price and the prizes alike.
constexpr int Beans = 800;

// The price is filled in whatever the ways to apply are, so a test can tell whether a text follows
// the ways or the mere presence of a price. Tests that need a second competition give it another
// id than 7.
QVCMPEINFO competition(std::vector<int> applyTypes, std::vector<QVSECTPROP> reward = {}) {
  return {.competeid = 7,
          .title = "斗地主免费赛",
          .num = 6,
          .type = 1,
          .reward = std::move(reward),
          .applytypelist = std::move(applyTypes),
          .costinfo = {{.type = 1, .num = 2000, .id = Beans, .name = "豆"}},
          .freeremaintimes = 2};
}

// Places run from min to max, both included; a max of -1 leaves the section open to the last
// place.
QVSECTPROP prize(int min, int max, int64_t beans) { return {min, max, {{Beans, beans, 1, "豆"}}}; }

class CompeteViews : public ViewFixture {
 protected:
  CompeteViews() {
    app->mobileFeeModel->setMobileFeeInfo(
        {.totalgames = 10, .applycost = 2000, .time = "10:00-22:00", .minmoney = 50000, .games = 2});
  }

  // Shown, once its entrance is over.
  template <class View>
  View* open(View* view) {
    show(view);
    wait(0.5F);
    return view;
  }

  // The list of one competition of three seats, one of them taken.
  void showTheListOfACompetitionOfThree() {
    app->competeModel->setInfos({competition({2})});
    app->competeModel->setCompeteId(7);
    // Differs on purpose from the six in the competition's own record, so "满3人开赛" shows that the
    // total set here is the one used.
    app->competeModel->setTotalNum(3);
    app->competeModel->setCountPlayer(1);
    show(DDZCompeteLayer::create());
  }

  // The glyphs that the waiting room's first 60 frames rasterise, once it shows its count.
  int glyphsOfTheWaitingRoomsFirstFrames() {
    int drawn = 0;
    int glyphs = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // Frames that draw nothing are left out, and the number of drawn ones is checked below:
      // without that, a room that never drew would also give 0 glyphs.
      if (framesDrawnIn(1) == 0) continue;
      ++drawn;
      glyphs += engine::renderer().stats().glyphs;
    }
    EXPECT_TRUE(shows("满3人开赛"));
    EXPECT_GT(drawn, 1);
    return glyphs;
  }
};

TEST(MobileFeeAmounts, ShortenTenThousandsToWan) {
  // From 10000 up the amount is divided by ten thousand and a zero after the point is dropped:
  // 15000 gives 1.5万 but 20000 gives 2万. One less than 10000 stays as it is.
  const std::pair<int, const char*> cases[] = {{15000, "1.5万"}, {20000, "2万"}, {9999, "9999"},
                                               {50000, "5万"},   {10000, "1万"}, {0, "0"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(MobileFeeLayer::tansferNumToString(amount), text) << amount;
}

TEST_F(CompeteViews, ThePanelSwapsItsButtonsWhenTheRecordSaysApplied) {
  MobileFeeLayer* panel = show(MobileFeeLayer::create());
  // The two amounts are written by the same rule: 50000 becomes 5万, while 2000 is too small to
  // shorten.
  EXPECT_TRUE(shows("参赛入场需身上豆5万以上（报名费2000豆）"));
  EXPECT_TRUE(shows("今日比赛场局数：2/10"));
  EXPECT_FALSE(panel->showsStart());
  // A copy is changed and set back as a whole, then the event makes the open panel read it again.
  // Both the buttons and the count of games must follow.
  QVMOBILEFEEINFO applied = app->mobileFeeModel->getMobileFeeInfo();
  applied.isapply = true;
  applied.games = 3;
  app->mobileFeeModel->setMobileFeeInfo(applied);
  EventWrapper::dispatchEvent("NTF_MOBILEFEE_INFO_UPDATE");
  EXPECT_TRUE(panel->showsStart());
  EXPECT_TRUE(shows("今日比赛场局数：3/10"));
}

TEST_F(CompeteViews, JoinRefusalsGoWhereTheirCodeSays) {
  show(MobileFeeLayer::create());
  // Each row gives a refusal's code, the event it must lead to and one it must not. The first
  // three have an event of their own; 1290 ends in the general error dialog.
  const std::tuple<int, const char*, const char*> cases[] = {{1282, "NTF_SHOW_TIP_DIALOG", "EVT_CMPE_ERROR_DIALOG"},
                                                             {1281, "NTF_MONEY_NOT_ENOUGH", "EVT_CMPE_ERROR_DIALOG"},
                                                             {1286, "SHOW_UPDATE_PROMPT", "EVT_CMPE_ERROR_DIALOG"},
                                                             {1290, "EVT_CMPE_ERROR_DIALOG", "NTF_MONEY_NOT_ENOUGH"}};
  for (const auto& [code, sent, notSent] : cases) {
    // Without this, an event recorded for an earlier code would satisfy or spoil the checks of the
    // next.
    recorder.clear();
    EventWrapper::dispatchEvent("NTF_JOIN_MOBILEFEE_FAILED", ValueMap{{"code", code}, {"message", "不行"}});
    EXPECT_TRUE(recorder.saw(sent)) << code;
    EXPECT_FALSE(recorder.saw(notSent)) << code;
  }
  // The recorder was last cleared for 1290, so this speaks of that code alone: it brings no tip
  // dialog besides the error.
  EXPECT_EQ(recorder.count("NTF_SHOW_TIP_DIALOG"), 0);
}

TEST_F(CompeteViews, TheQuestionsGoOnFromTheirStep) {
  // Steps run from 0 to 4; a number on either side of them gives no dialog.
  EXPECT_EQ(MobileFeeConfirmDialog::create(5), nullptr);
  EXPECT_EQ(MobileFeeConfirmDialog::create(-1), nullptr);

  open(MobileFeeConfirmDialog::create(3));
  EXPECT_TRUE(shows("比赛场报名将扣除2000豆，成功报名后放弃比赛报名费不返还。"));
  tap("txt/txt_cmpe_apply.png");
  // The step the dialog was made with travels along in the event, so the answer can go on from
  // there.
  EXPECT_EQ(recorder.last("EVT_APPLY_MOBILEFEE").asInt(), 3);

  open(MobileFeeConfirmDialog::create(0));
  // Step 0 states the conditions, and its button leads to the shop instead of applying.
  EXPECT_TRUE(shows("报名条件：5万豆准入 报名费2000豆"));
  tap("txt/txt_cmpe_buy.png");
  EXPECT_EQ(recorder.last("NTF_SHOW_SHOP").asInt(), 0);

  // Step 3 has already recorded an application, which would break the check that step 4 sends
  // none.
  recorder.clear();
  open(MobileFeeConfirmDialog::create(4));
  EXPECT_FALSE(sees("txt/txt_cmpe_noapply.png"));
  tap("txt/txt_cmpe_yes.png");
  EXPECT_FALSE(sees("今天比赛已结束，请明天再来吧！"));
  EXPECT_FALSE(recorder.saw("EVT_APPLY_MOBILEFEE")) << "the day's end only closes";

  open(MobileFeeConfirmDialog::create(1));
  // Refusing sends neither event. The recorder still counts from the clear above, so this covers
  // the last two dialogs together.
  tap("txt/txt_cmpe_noapply.png");
  EXPECT_FALSE(recorder.saw("NTF_SHOW_SHOP"));
  EXPECT_FALSE(recorder.saw("EVT_APPLY_MOBILEFEE"));
}

TEST_F(CompeteViews, TheHallOpensOnItsStoredTabUnlessACompetitionIsPending) {
  app->localStorageModel->setCompeteMenuType(CompeteLayer::MobileFeeTab);
  // Held by a reference so that its parent can still be asked for after the hall has left the
  // scene.
  const engine::RefPtr<CompeteLayer> hall = show(CompeteLayer::create());
  EXPECT_TRUE(recorder.saw("EVT_MOBILEFEE_INFO"));
  EXPECT_TRUE(sees("bg/bg_tip_update.png")) << "the first visit's badge";
  EventWrapper::dispatchEvent("NTF_MOBILEFEE_INFO_FINISH");  // The waiting overlay lifts with the first answer.
  EXPECT_TRUE(shows("今日比赛场局数：2/10"));
  // Changing the tab asks for the attached game and takes the first visit's badge away.
  tap("斗地主");
  EXPECT_EQ(recorder.last("EVT_ATTACHED_GAME_OPEN").asInt(), 2);
  EXPECT_FALSE(sees("bg/bg_tip_update.png"));
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", 5);
  EXPECT_TRUE(shows("你从未参与比赛，快先报名来一场吧"));
  EventWrapper::dispatchEvent("NTF_COMPETE_ENTER");
  EXPECT_FALSE(sees("今日比赛场局数：2/10")) << "another hall takes its place";
  // The hall is out of sight as soon as the event comes, but is removed from its parent only
  // within the next frames.
  framesDrawnIn(4);
  EXPECT_EQ(hall->parent(), nullptr);

  recorder.clear();
  // With this set the second hall goes straight to the competitions and does not ask for the
  // mobile fee record.
  app->competeModel->setBoard(true);
  show(CompeteLayer::create());
  EXPECT_TRUE(recorder.saw("EVT_ATTACHED_GAME_OPEN"));
  EXPECT_FALSE(recorder.saw("EVT_MOBILEFEE_INFO"));
  EXPECT_FALSE(sees("bg/bg_tip_update.png")) << "gone for good";
}

TEST(CompeteListTexts, EntryPrizeAndWinners) {
  // Way 2 is the free one and way 1 the paid one. The price is there in both cases, but is shown
  // only when way 1 is offered too.
  EXPECT_EQ(DDZCompeteCell::entryText(competition({2})), "免费报名") << "a price alone does not make it paid";
  EXPECT_EQ(DDZCompeteCell::entryText(competition({2, 1})), "2000豆报名");
  EXPECT_EQ(DDZCompeteCell::firstPrizeText(competition({2})), "0");
  // The first prize is looked up by its place: the section for places 2 to 3 stands first in the
  // list and must not be taken for it.
  EXPECT_EQ(DDZCompeteCell::firstPrizeText(competition({2}, {prize(2, 3, 100), prize(1, 1, 5000)})), "5000豆");
  EXPECT_EQ(DDZCompeteCell::prizePlacesText(competition({2})), "");
  // The furthest place with a prize decides: 3 of 6 gives "前3名有奖", while reaching the sixth of six
  // gives 100%.
  EXPECT_EQ(DDZCompeteCell::prizePlacesText(competition({2}, {prize(1, 1, 5000), prize(2, 3, 100)})), "前3名有奖");
  EXPECT_EQ(DDZCompeteCell::prizePlacesText(competition({2}, {prize(1, 6, 100)})), "100%有奖");
  EXPECT_EQ(DDZCompeteCell::prizePlacesText(competition({2}, {prize(4, -1, 10)})), "100%有奖")
      << "a section without an upper bound runs to the last place";
}

TEST_F(CompeteViews, TheApplyDialogOffersEachWayIn) {
  const auto& heard = recorder;
  struct Case {
    std::vector<int> types;
    const char* button;
    int applyType;
  };
  // Without any way listed the dialog behaves as for way 1. With both, it has a button for each,
  // so the same competition appears twice, once for each button tapped.
  const Case cases[] = {{{1}, "txt/txt_now_apply.png", 1},
                        {{}, "txt/txt_now_apply.png", 1},
                        {{2, 1}, "txt/txt_now_free.png", 2},
                        {{2, 1}, "2000豆报名", 1}};
  app->competeModel->setInfos({competition({1})});
  for (const Case& c : cases) {
    recorder.clear();
    open(CompeteApplyDialog::create(competition(c.types, {prize(1, 1, 5000), prize(2, -1, 100)})));
    ASSERT_TRUE(shows(c.button));
    tap(c.button);
    // The chosen way and the competition's id are left in the model, while the event carries just
    // the option.
    EXPECT_EQ(heard.last("EVT_COMPETE_OPTION").asInt(), 2);
    EXPECT_EQ(app->competeModel->getApplyType(), c.applyType);
    EXPECT_EQ(app->competeModel->getCompeteId(), 7);
    EXPECT_FALSE(sees("开赛条件：满6人开赛")) << "the dialog goes";
  }
  // Only the first place and an open section from the second on are given, so the picture for the
  // third place has to come from the open section.
  open(CompeteApplyDialog::create(competition({2}, {prize(1, 1, 5000), prize(2, -1, 100)})));
  EXPECT_TRUE(shows("免费报名（今日剩2次）"));
  EXPECT_TRUE(shows("×5000"));
  EXPECT_TRUE(shows("icon/icon_cmperank_dou3.png")) << "the open section covers the third place";
  tap("button/btn_compete_details.png");
  EXPECT_EQ(recorder.last("NTF_COMPETE_DETAIL").asInt(), 7);
}

TEST_F(CompeteViews, TheLadderTakesFiveStagesAndTheLastRisers) {
  QVCMPEINFO seven = competition({2});
  // Stage 0 takes 100 in and lets 90 rise, stage 1 takes 90 and lets 80 rise, and so on down to
  // stage 6 with 40 and 30.
  for (int stage = 0; stage < 7; ++stage)
    seven.processcfg.push_back({.enternum = 100 - stage * 10, .risenum = 90 - stage * 10});
  QVCMPEINFO one = competition({2});
  one.competeid = 8;
  one.processcfg = {{.enternum = 3, .risenum = 1}};
  app->competeModel->setInfos({seven, one});
  // The five entries 100 to 60 are followed by the risers of the fifth stage, 90 - 40 = 50. The
  // last two stages do not show.
  EXPECT_EQ(DDZCompeteWaiting::levelsOf(7), (std::vector<int>{100, 90, 80, 70, 60, 50}));
  EXPECT_EQ(DDZCompeteWaiting::levelsOf(8), (std::vector<int>{3, 1}));
  // An id that the model does not know gives an empty ladder.
  EXPECT_TRUE(DDZCompeteWaiting::levelsOf(99).empty());
}

TEST_F(CompeteViews, TheWaitingRoomSpinsWhileFull) {
  app->competeModel->setInfos({competition({2})});
  app->competeModel->setCompeteId(7);
  app->competeModel->setTotalNum(3);
  app->competeModel->setCountPlayer(1);
  DDZCompeteWaiting* room = show(DDZCompeteWaiting::create());
  EXPECT_TRUE(shows("满3人开赛"));
  EXPECT_FALSE(room->isFull());
  app->competeModel->setCountPlayer(3);
  // The room takes up the new count on this event, so each change to the model is followed by one.
  EventWrapper::dispatchEvent("NTF_COMPETE_PLAYER");
  EXPECT_TRUE(room->isFull());
  app->competeModel->setCountPlayer(2);
  EventWrapper::dispatchEvent("NTF_COMPETE_PLAYER");
  EXPECT_FALSE(room->isFull()) << "a player who leaves in that moment brings the ring back";
  press(engine::Key::Back);
  EXPECT_TRUE(recorder.saw("NTF_COMPETE_QUIT"));
  // With 3 this event takes the room away; the back key before it has only sent the wish to quit.
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", 3);
  EXPECT_FALSE(sees("满3人开赛"));
}

// Just after the acceptance no count has come: the ring stands empty with no figure, and fills once the server counts.
TEST_F(CompeteViews, TheWaitingRoomShowsNoCountUntilTheServersComes) {
  app->competeModel->setInfos({competition({2})});
  app->competeModel->setCompeteId(7);
  app->competeModel->setCountPlayer(CompeteModel::None);
  show(DDZCompeteWaiting::create());
  // No total is set in this test, so the number comes from the competition's own record, six.
  EXPECT_TRUE(shows("满6人开赛"));
  EXPECT_FALSE(sees("已报名"));
  EXPECT_FALSE(sees("0"));
  app->competeModel->setCountPlayer(2);
  EventWrapper::dispatchEvent("NTF_COMPETE_PLAYER");
  EXPECT_TRUE(shows("已报名"));
  EXPECT_TRUE(shows("2"));
}

// The waiting room that an application opens over the list of competitions finds its pictures in OpenGL and its texts'
// glyphs rasterised, readied while the list showed: its first frames send and rasterise none.
TEST_F(CompeteViews, TheWaitingRoomFindsItsPicturesAndGlyphsReady) {
  showTheListOfACompetitionOfThree();
  // Leaves twice the read-ahead's frames for the list to make everything ready before the room is
  // created.
  framesDrawnIn(engine::Texture::ReadAheadFrames * 2);
  DDZCompeteWaiting* room = show(DDZCompeteWaiting::create());
  int pictures = 0;
  room->walk([&pictures](engine::Node& node) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    // Sprites without a texture, or with one that has no name, are passed over: only named
    // pictures are expected to have been read ahead.
    if (!sprite || !sprite->texture() || sprite->texture()->name().empty()) return;
    ++pictures;
    EXPECT_FALSE(sprite->texture()->sizeInOpenGL().isEmpty()) << sprite->texture()->name();
  });
  // Keeps the loop above from passing on a room in which it found nothing to check.
  EXPECT_GE(pictures, 6) << "the backdrop, the ring and its marker, the spinner and the ladder";
  EXPECT_EQ(glyphsOfTheWaitingRoomsFirstFrames(), 0);
}

// Its glyphs are ready too where every frame of the list draws, as when the player taps the application at once: they
// are made a few a frame.
TEST_F(CompeteViews, TheWaitingRoomFindsItsGlyphsReadyThoughEveryFrameOfTheListDraws) {
  showTheListOfACompetitionOfThree();
  engine::Node* moving = add(scene(), engine::colorBlock(engine::colors::White, {4, 4}));
  for (int frame = 0; frame < engine::Texture::ReadAheadFrames; ++frame) {
    // Moving the block to and fro by one unit gives every frame something to draw. The ASSERT
    // makes sure of it, since a frame at rest would leave this the same test as the one above.
    moving->setPosition({static_cast<float>(frame % 2), 0});
    ASSERT_EQ(framesDrawnIn(1), 1) << frame;
  }
  show(DDZCompeteWaiting::create());
  EXPECT_EQ(glyphsOfTheWaitingRoomsFirstFrames(), 0);
}

// As the table comes forward the hall goes, and its waiting room with it: hidden at once, they hear nothing more,
// neither the players who come and go, nor the back key, nor the end of the competition, and the room's spinner stops;
// they leave in a frame that draws nothing.
TEST_F(CompeteViews, TheHallAndItsWaitingRoomStopAsTheTableComesForward) {
  app->competeModel->setInfos({competition({2})});
  app->competeModel->setCompeteId(7);
  app->competeModel->setTotalNum(3);
  app->competeModel->setCountPlayer(3);
  const engine::RefPtr<CompeteLayer> hall = show(CompeteLayer::create());
  // With 2 this event opens the waiting room inside the hall, and with the count at 3 of 3 it
  // opens spinning.
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", 2);
  engine::Node* spinner = find("bg/bg_loading.png");
  ASSERT_NE(spinner, nullptr) << "a full room spins";
  DDZCompeteWaiting* room = nullptr;
  // Climbs from the spinner through its parents until it meets the room, as the hall gives no
  // direct way to it here.
  for (engine::Node* node = spinner; node && !room; node = node->parent()) {
    room = dynamic_cast<DDZCompeteWaiting*>(node);
  }
  ASSERT_NE(room, nullptr);
  step();
  const float turned = spinner->rotation();
  step();
  // Shows that the spinner does turn beforehand; otherwise its standing still later would prove
  // nothing.
  ASSERT_NE(spinner->rotation(), turned);

  EventWrapper::dispatchEvent("DDZONLINE_START");
  EXPECT_FALSE(sees("bg/bg_loading.png"));
  EXPECT_FALSE(sees("斗地主"));
  EXPECT_NE(hall->parent(), nullptr) << "left the scene in the frame that brings the table forward";
  const float stopped = spinner->rotation();
  step(10);
  EXPECT_EQ(spinner->rotation(), stopped) << "the hidden spinner still turns";
  app->competeModel->setCountPlayer(2);
  EventWrapper::dispatchEvent("NTF_COMPETE_PLAYER");
  // The model now says 2 of 3, so a room that still listened would no longer be full.
  EXPECT_TRUE(room->isFull()) << "the hidden room heard a player leave";
  press(engine::Key::Back);
  EXPECT_FALSE(recorder.saw("NTF_COMPETE_QUIT"));
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", 3);
  // The room hangs two levels below the hall. If it had reacted to the end it would have no
  // parent, which the condition turns into a null instead of a crash.
  EXPECT_EQ(room->parent() ? room->parent()->parent() : nullptr, hall.get()) << "the hidden room took itself away";
  framesDrawnIn(4);
  EXPECT_EQ(hall->parent(), nullptr);
}

TEST_F(CompeteViews, TheDetailsScrollWhenLongAndCloseOnATouchOutsideThem) {
  QVCMPEINFO shortOne = competition({2});
  shortOne.content = {{"比赛规则", "满6人开赛。"}};
  QVCMPEINFO longOne = competition({2});
  longOne.competeid = 8;
  // Twelve sections are more than the paper can show at once, so this one scrolls where the single
  // section does not.
  for (int i = 0; i < 12; ++i) longOne.content.push_back({str_format("第%d条", i + 1), "每局结束后按比赛分排名。"});
  app->competeModel->setInfos({shortOne, longOne});
  EXPECT_FALSE(show(CompeteDetailLayer::create(7))->scrolls());
  EXPECT_TRUE(shows("【比赛规则】"));
  // Begins on the paper and ends outside it. Where the touch began decides, so only the tap that
  // follows closes the details.
  drag(win::center(), {5, 5});
  EXPECT_TRUE(sees("【比赛规则】")) << "a touch that began inside keeps it";
  tap(Vec2{5, 5});
  EXPECT_FALSE(sees("【比赛规则】"));

  EXPECT_TRUE(show(CompeteDetailLayer::create(8))->scrolls());
  EXPECT_TRUE(shows("【第1条】")) << "scrolled to the first";
  EXPECT_FALSE(sees("【第12条】"));
  press(engine::Key::Back);
  EXPECT_FALSE(sees("【第1条】"));
}

TEST_F(CompeteViews, TheDetailsStandInAFrameWithATitleAndACrossThatClosesThem) {
  QVCMPEINFO info = competition({2});
  info.content = {{"比赛规则", "满6人开赛。"}};
  app->competeModel->setInfos({info});
  show(CompeteDetailLayer::create(7));
  EXPECT_TRUE(shows("比赛详情"));
  const engine::Node* frame = find("bg/dg_bg.png");
  const engine::Node* paper = find("bg/bg_9_f3e2c1.png");
  ASSERT_TRUE(frame && paper);
  const engine::Rect outer = frame->worldBounds();
  const engine::Rect inner = paper->worldBounds();
  // The paper must lie inside the frame on all four sides, without touching it. The y axis points
  // up, so bottom is the smaller value.
  EXPECT_TRUE(outer.left() < inner.left() && inner.right() < outer.right() && outer.bottom() < inner.bottom() &&
              inner.top() < outer.top());
  tap("button/btn_x.png");
  EXPECT_FALSE(sees("【比赛规则】"));
  EXPECT_FALSE(sees("比赛详情"));
}

TEST_F(CompeteViews, RecordRowsAreStripedAndSayWhenNothingWasWon) {
  // The second record has no rewards, and its row must say so instead of staying blank.
  app->competeModel->setRecords(
      {{.rank = 1, .title = "斗地主免费赛", .time = "2026-12-28", .rewardlist = {{Beans, 5000, 1, "豆"}}},
       {.rank = 3, .title = "斗地主大奖赛", .time = "2026-12-29"}});
  open(CompeteRecordLayer::create());
  EXPECT_TRUE(shows("5000豆"));
  EXPECT_TRUE(shows("未获奖"));
  EXPECT_FALSE(sees("当前还没有任何记录"));
  // Striping comes from the argument alone; the record itself may be empty.
  EXPECT_TRUE(CompeteRecordCell::create({}, true)->striped());
  EXPECT_FALSE(CompeteRecordCell::create({}, false)->striped());
  app->competeModel->setRecords({});
  open(CompeteRecordLayer::create());
  EXPECT_TRUE(shows("当前还没有任何记录"));
}

// Standings left while their request is out take the waiting overlay with them.
TEST_F(CompeteViews, StandingsLeftWhileTheyWaitTakeTheOverlayAlong) {
  MobileFeeRank* standings = show(MobileFeeRank::create());
  EventWrapper::dispatchEvent("NTF_GET_RANK_INFO_BEGIN");
  step();
  EXPECT_TRUE(sees("bg/bg_loading.png"));
  // No finishing event is sent in this test, so the overlay can go only because the standings do.
  standings->removeFromParent();
  step();
  EXPECT_FALSE(sees("bg/bg_loading.png"));
}

TEST_F(CompeteViews, TheStandingsShowTheUnrankedGap) {
  // A rank of -1 means not ranked: the row then says "未入榜" and gives the missing 120 points.
  app->rankInfoModel->setMobileFeeRankInfo({.freshtime = 60, .score = 40, .rank = -1, .scoregrep = 120});
  app->rankInfoModel->setCurMobileFeePage(1);
  // There are no pages at all, yet the current one is 1; that must lead to the empty text and no
  // paging button.
  app->rankInfoModel->setTotalMobileFeePage(0);
  show(MobileFeeRank::create());
  EventWrapper::dispatchEvent("NTF_GET_MOBILEFEE_RANK_INFO_FINISH");
  EXPECT_TRUE(shows("当前没有排名记录！"));
  EXPECT_TRUE(shows("（入榜差 120 分）"));
  EXPECT_TRUE(shows("未入榜"));
  EXPECT_FALSE(sees("button/btn_paging.png")) << "no paging on the first page";
}

}  // namespace

/*
 * Checks the mammon draw from its arithmetic up to its dialogs. The first tests call the plain
 * functions that plan a run round the ring, place its ghosts and price a draw. The later ones open
 * dialogs on a fixture, feed them canned replies or model data, and judge them by visible texts,
 * recorded events, positions and rendered pixels. Order counts throughout: a reply is queued
 * before the tap that asks for it, and the model is filled before the dialog that reads it is
 * created.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Tests/support/ControllerFixture.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/mammon/MammonButtons.h"
#include "features/mammon/MammonDialog.h"
#include "features/mammon/MammonRecordDialog.h"
#include "features/mammon/MammonRun.h"
#include "game/GameConfig.h"
#include "models/games/MammonModel.h"
#include "records/Mammon.h"

namespace {

// Steps count on without end, and a step modulo seven is its slot. Seq n stops at slot (n - 1) %
// 7, so seq 10 gives 2 and seq 21 gives 6. The expected ends are 63 plus the target, with 14 more
// when the target is lower than the start: from 2 to 0 ends at 77.
TEST(MammonRun, RunsAtLeastEightLapsToTheDrawnSlot) {
  struct Case {
    int lastStop;
    int seq;
    mammon::Run expected;
  };
  const Case cases[] = {
      {0, 10, {0, 2, 65}},  // The first draw of a dialog.
      {2, 1, {2, 0, 77}},   // A target behind the start goes two laps further.
      {4, 5, {4, 4, 67}},   // The same slot again: nine laps exactly.
      {6, 21, {6, 6, 69}},
  };
  for (const Case& c : cases) {
    const std::optional<mammon::Run> run = mammon::planRun(c.lastStop, c.seq);
    ASSERT_TRUE(run) << c.seq;
    EXPECT_EQ(run->start, c.expected.start) << c.seq;
    EXPECT_EQ(run->target, c.expected.target) << c.seq;
    EXPECT_EQ(run->end, c.expected.end) << c.seq;
    // The end has to fall on the target by itself, as 65 % 7 is 2; otherwise the light would stop
    // on a prize other than the one drawn.
    EXPECT_EQ(mammon::slotOfStep(run->end), run->target) << c.seq;
    // Eight laps are 56 steps; the shortest runs in the table take 63.
    EXPECT_GE(run->end - run->start, 8 * mammon::Slots) << c.seq;
  }
  // Seqs count from 1, so zero and negative ones give no run at all.
  EXPECT_FALSE(mammon::planRun(0, -1));
  EXPECT_FALSE(mammon::planRun(3, 0));
}

// A ghost's number is its distance behind the light, and its slot wraps backwards: one behind 0 is
// 6, and so is three behind 2. A ghost still on the start stays hidden, as ghost 1 does at step 1.
TEST(MammonRun, GhostsTrailInTheMiddleAndDropAwayFarthestFirst) {
  const mammon::Run run{0, 2, 65};
  EXPECT_EQ(mammon::ghostSlot(0, 1), 6);
  EXPECT_EQ(mammon::ghostSlot(2, 3), 6);
  EXPECT_FALSE(mammon::ghostShows(run, 1, 1));  // Not yet past the start.
  EXPECT_TRUE(mammon::ghostShows(run, 30, 3));
  EXPECT_FALSE(mammon::ghostShows(run, 60, 3));  // Near the end the farthest goes first
  EXPECT_TRUE(mammon::ghostShows(run, 60, 2));
  EXPECT_FALSE(mammon::ghostShows(run, 64, 1));
  // The moving position is a float that rounds to the nearest step, so the light enters the last
  // slot half a step before the run's end.
  EXPECT_EQ(mammon::stepAt(64.49f), 64);
  EXPECT_EQ(mammon::stepAt(64.5f), 65);
}

// The percentage is cut, not rounded: 1234 of 5000 is 24.68 and reads 24.6%. The bar keeps the
// exact share, 264 × 0.2468 = 65.1552, but 50 of 1000 would be 13.2 and is raised to 30, while an
// empty deposit has no bar. Past the cost, text and bar stay full and the draws go on counting:
// 2500 pays for two at 1000.
TEST(MammonRun, TheDepositsShareOfACost) {
  struct Case {
    // Amounts are 64 bits wide because INT32_MAX times a hundred, or times the bar's width, would
    // overflow 32.
    int64_t deposit;
    int64_t cost;
    const char* percent;
    float bar;  // Of 264, at least 30.
    int draws;
  };
  const Case cases[] = {
      {0, 1000, "0.0%", 0, 0},      {50, 1000, "5.0%", 30, 0},
      {2500, 1000, "100%", 264, 2}, {1234, 5000, "24.6%", 65.1552f, 0},
      {5000, 5000, "100%", 264, 1}, {3000000, 4000000, "75.0%", 198, 0},
      {1, 100000, "0.0%", 30, 0},   {INT32_MAX, INT32_MAX, "100%", 264, 1},
      {700, 0, "100%", 264, 0},  // A grade that costs nothing cannot be drawn.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mammon::percentText(c.deposit, c.cost), c.percent) << c.deposit << "/" << c.cost;
    EXPECT_NEAR(mammon::barWidth(c.deposit, c.cost, 30, 264), c.bar, 0.01f) << c.deposit << "/" << c.cost;
    EXPECT_EQ(mammon::drawsPaid(c.deposit, c.cost), c.draws) << c.deposit << "/" << c.cost;
  }
}

constexpr const char* Config = "/mammon/cfg";
constexpr const char* Draw = "/mammon/draw";
// Two grades; grade 1's prizes are seqs 1-7, seq 3 is 2000 beans, seq 5 two props.
constexpr const char* Grades = R"("ver": 1, "url": "", "depositmoney": 2500,
    "grades": [{"type": 1, "cost": 1000, "awards": [1, 2, 3, 4, 5, 6, 7]},
               {"type": 2, "cost": 5000, "awards": [8, 9, 10, 11, 12, 13, 14]}],
    "awards": [{"seq": 1, "award": [{"id": "800", "num": 600}]}, {"seq": 2, "award": [{"id": "1010", "num": 1}]},
               {"seq": 3, "award": [{"id": "800", "num": 2000}]}, {"seq": 4, "award": [{"id": "1006", "num": 1}]},
               {"seq": 5, "award": [{"id": "1010", "num": 1}, {"id": "1012", "num": 1}]},
               {"seq": 6, "award": [{"id": "1012", "num": 1}]}, {"seq": 7, "award": [{"id": "800", "num": 10000}]},
               {"seq": 8, "award": [{"id": "800", "num": 3000}]}])";

class MammonDialogTest : public ControllerFixture {
 protected:
  MammonDialogTest() {
    // The reply is queued first, since the event asks for it and the dialog is built from what the
    // model then holds.
    succeed(Config, Grades);
    send("EVT_MAMMON_CONFIG", 2);
    // Drops the events of the set-up, so that a test finds just those of its own steps.
    recorder.clear();
    dialog = show(MammonDialog::create(model().getConfigs(), model().getItems()));
    dialog->extendRootNode();
    wait(0.5f);
  }
  static MammonModel& model() { return *app->mammonModel; }

  MammonDialog* dialog = nullptr;
};

// A whole draw with the dialog open. Seq 3 is the third prize of grade 1, so the light stops at
// slot 2, and the deposit falls by the cost at once, from 2500 to 1500, not when the light stops.
TEST_F(MammonDialogTest, TheAwardShowsBeforeTheControllerEndsTheDraw) {
  EXPECT_TRUE(shows("2500/1000"));
  succeed(Draw, R"("awards": 3, "cost": 1000)");
  tap("mammon/mammon_txt_fee.png");
  settleHttp();
  EXPECT_TRUE(model().getMammonning());
  EXPECT_TRUE(shows("1500/1000"));
  tap("mammon/mammon_txt_fee.png");  // Ignored while the draw runs.
  EXPECT_EQ(requestCount(Draw), 1);
  // These two waits bracket the end of the run: nothing is announced after 8.05 seconds, and both
  // events have come 0.2 seconds later.
  wait(8.05f);
  EXPECT_FALSE(recorder.saw("NTF_GET_REWARD"));
  EXPECT_FALSE(recorder.saw("NTF_MAMMON_HIDE"));
  wait(0.2f);
  // Other events may come between, so the two are filtered out in the order of their arrival; the
  // comparison also fails if either comes twice.
  std::vector<std::string> ends;
  for (const std::string& name : recorder.names()) {
    if (name == "NTF_GET_REWARD" || name == "NTF_MAMMON_HIDE") ends.push_back(name);
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"NTF_GET_REWARD", "NTF_MAMMON_HIDE"}));
  EXPECT_EQ(dialog->lastStop(), 2);
  EXPECT_FALSE(model().getMammonning());
}

// Back during a draw hides the dialog without destroying it: the light still reaches slot 4 for
// seq 5 and the model's drawing flag is cleared, but no reward is announced.
TEST_F(MammonDialogTest, ADrawClosedIntoTheButtonRunsOnWithoutAPopUp) {
  succeed(Draw, R"("awards": 5, "cost": 1000)");
  tap("mammon/mammon_txt_fee.png");
  settleHttp();
  press(engine::Key::Back);
  EXPECT_TRUE(model().getMammonHide());
  // Longer than the run of a little over eight seconds, so a late reward would have been recorded.
  wait(9);
  EXPECT_FALSE(recorder.saw("NTF_GET_REWARD"));
  EXPECT_EQ(dialog->lastStop(), 4);
  EXPECT_FALSE(model().getMammonning());
}

TEST_F(MammonDialogTest, ADepositBelowTheCostGreysTheDrawAndAGradeChangesTheRing) {
  // The grades are copied, emptied and set back; the open dialog takes up the new figures on the
  // event that follows.
  std::vector<QVMAMMONCONFIG> grades = model().getConfigs();
  for (QVMAMMONCONFIG& grade : grades) grade.depositmoney = 0;
  model().setConfigs(grades);
  EventWrapper::dispatchEvent("NTF_MAMMON_UPDATE_VIEW");
  EXPECT_TRUE(shows("0/1000"));
  EXPECT_TRUE(shows("存满银票即可抽取丰厚奖品。"));
  tap("mammon/mammon_txt_fee.png");
  EXPECT_FALSE(model().getMammonning());

  // 600 and 3000 beans are the first prizes of grades 1 and 2, so the change of texts proves that
  // the ring was filled anew.
  EXPECT_TRUE(shows("x600"));
  tap("mammon/mammon_txt_2.png");
  EXPECT_EQ(dialog->selectedTier(), 2);
  EXPECT_TRUE(shows("0/5000"));
  EXPECT_TRUE(shows("x3000"));
  EXPECT_FALSE(shows("x600"));
}

// The help knob stands beside the draw button rather than on it, and the records' link inside the board's frame.
TEST_F(MammonDialogTest, TheHelpAndTheRecordsLinkStandClearOfTheDrawAndInsideTheBoard) {
  const Node* help = find("mammon/mammon_btn_help.png");
  const Node* draw = find("mammon/mammon_btn_draw.png");
  const Node* records = find("最近记录");
  const Node* board = find("mammon/mammon_bg.png");
  ASSERT_TRUE(help && draw && records && board);
  const Rect common = help->worldBounds().intersection(draw->worldBounds());
  // Two boxes are apart as soon as they miss each other along one axis.
  EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0);
  constexpr float Frame = 12;  // The gilt edge and the corner's curve.
  const Rect outer = board->worldBounds();
  const Rect link = records->worldBounds();
  // Bounds are in window units, so the frame's width has to be scaled like the board.
  const float edge = Frame * win::scaleFit;
  EXPECT_GE(link.left(), outer.left() + edge);
  EXPECT_LE(link.right(), outer.right() - edge);
  EXPECT_GE(link.bottom(), outer.bottom() + edge);
  EXPECT_LE(link.top(), outer.top() - edge);
}

// In the narrowest window the board's bubble keeps off the heads of the seats beside the board.
class MammonBoardIn4To3 : public ViewFixture {
 protected:
  MammonBoardIn4To3() : ViewFixture({1024, 768}) {}
};

TEST_F(MammonBoardIn4To3, TheBubbleLeavesTheSeatsHeadsInSight) {
  MammonDialog* board = show(MammonDialog::create({{.type = 1, .depositmoney = 100, .cost = 100}}, {}));
  board->extendRootNode();
  wait(0.5f);
  const Node* bubble = find("bg/bg_deep_pop_edge.png");
  ASSERT_NE(bubble, nullptr);
  constexpr float HeadSide = 105;
  const float side = HeadSide * win::scaleFit;
  // Each head is taken as a square centred on its seat's position; an overlap of up to 3 units
  // along one axis is let pass.
  for (const int seat : {1, 2, 4, 5}) {
    const Rect head(game::GameConfig::posRoles[seat] - Vec2{side / 2, side / 2}, {side, side});
    const Rect common = head.intersection(bubble->worldBounds());
    EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3) << "seat " << seat;
  }
}

// The frame depends on the grade and on how many there are: the last one is purple, so grade 2 is
// purple of two but red of three.
TEST(MammonItemPictures, FramesAndTitlesByGradeAndCount) {
  EXPECT_EQ(MammonItem::framePicture(1, 2), "mammon/mammon_item_brown.png");
  EXPECT_EQ(MammonItem::framePicture(2, 2), "mammon/mammon_item_purple.png");
  EXPECT_EQ(MammonItem::framePicture(2, 3), "mammon/mammon_item_red.png");
  EXPECT_EQ(MammonItem::framePicture(3, 3), "mammon/mammon_item_purple.png");
  EXPECT_EQ(MammonDialog::titlePicture(1), "mammon/mammon_txt_privy.png");
  EXPECT_EQ(MammonDialog::titlePicture(2), "mammon/mammon_txt_middle.png");
  EXPECT_EQ(MammonDialog::titlePicture(3), "mammon/mammon_txt_high.png");
}

using MammonRecordsTest = ViewFixture;

// Type 1 is a deposit and has no award text; type 4 is a draw of the high grade. The award is
// checked by its opening word and by one count with its separator, which leaves the props' names
// open. An unknown type gives an empty text.
TEST_F(MammonRecordsTest, WhatARowSays) {
  QVMAMMONRECORDINFO deposit{.type = 1, .num = 500, .depositmoney = 1500};
  EXPECT_EQ(MammonRecordDialog::actionText(deposit), "存入500银票");
  EXPECT_EQ(MammonRecordDialog::awardText(deposit), "");
  QVMAMMONRECORDINFO draw{.type = 4, .awards = {{800, 20000}, {1010, 2}}};
  EXPECT_EQ(MammonRecordDialog::actionText(draw), "使用高级拜一拜");
  EXPECT_EQ(MammonRecordDialog::awardText(draw).rfind("获得", 0), 0U);
  EXPECT_NE(MammonRecordDialog::awardText(draw).find("×20000、"), std::string::npos);
  EXPECT_EQ(MammonRecordDialog::actionText({.type = 9}), "");
}

TEST_F(MammonRecordsTest, TheDialogListsTheModelsRecordsOrSaysThereAreNone) {
  MammonRecordDialog* empty = show(MammonRecordDialog::create());
  wait(0.5f);
  EXPECT_TRUE(shows("暂时没有拜财神记录哦"));
  // The empty dialog goes before the model is filled, so that the texts below come from the second
  // one.
  empty->removeFromParent();
  app->mammonModel->setMammonRecordInfo(
      {{.type = 1, .num = 500, .depositmoney = 1500, .time = "2026-01-02 10:00:00"},
       {.type = 2, .depositmoney = 500, .time = "2026-01-02 10:05:00", .awards = {{800, 600}}}});
  show(MammonRecordDialog::create());
  wait(0.5f);
  EXPECT_TRUE(shows("存入500银票"));
  EXPECT_TRUE(shows("当前存量：1500"));
  EXPECT_TRUE(shows("使用初级拜一拜"));
}

// The rows' white, mint and yellow words read clearly on what lies behind them.
TEST_F(MammonRecordsTest, TheRowsStandOutFromTheirPanel) {
  app->mammonModel->setMammonRecordInfo({{.type = 1, .num = 500, .depositmoney = 1500, .time = "2026-01-02 10:00:00"}});
  show(MammonRecordDialog::create());
  wait(0.5f);
  // Relative luminance as WCAG defines it: each channel is made linear, then weighted by how
  // bright the eye finds it.
  const auto luminance = [](engine::Color color) {
    const auto linear = [](int channel) {
      const double c = channel / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
  };
  // The ratio runs from 1 for equal colours to 21 for white on black, which is 1.05 / 0.05. Taking
  // the larger luminance first makes the order of the arguments indifferent.
  const auto contrast = [&](engine::Color a, engine::Color b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
  };
  for (const auto& [text, color] :
       {std::pair{"当前存量：1500", palette::Mint}, std::pair{"存入500银票", palette::Figure},
        std::pair{"2026-01-02 10:00:00", colors::White}}) {
    const Node* shown = find(text);
    ASSERT_NE(shown, nullptr) << text;
    const Rect box = shown->worldBounds();
    // Just beside the words, where the row's ground shows.
    const engine::Color ground = pixel(static_cast<int>(box.left()) - 4, static_cast<int>(box.center().y));
    // 4.5 is the WCAG AA minimum for text of normal size.
    EXPECT_GE(contrast(ground, color), 4.5) << text;
  }
}

}  // namespace

#include <gmock/gmock.h>

#include <climits>
#include <ctime>

#include "Engine/scene/Inspection.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/ViewFixture.h"
#include "features/rozaze/RozazeHistory.h"
#include "features/rozaze/RozazeLayer.h"
#include "models/games/RozazeModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"

namespace {

using engine::ValueMap;

TEST(RozazeSpin, EndsOnTheTargetAfterFourToFiveLaps) {
  struct Case {
    int start;
    int target;
    float end;
  };
  // At or after the start: four laps and the gap. Before it: five laps less the gap.
  const Case cases[] = {{0, 0, 64}, {0, 5, 69}, {3, 3, 67}, {10, 3, 83}, {15, 0, 80}, {0, 15, 79}};
  for (const auto& [start, target, end] : cases) {
    EXPECT_FLOAT_EQ(RozazeLayer::spinEnd(start, target), end) << start << " " << target;
    const float cells = end - static_cast<float>(start);
    EXPECT_GE(cells, 64 - 16) << start << " " << target;
    EXPECT_LT(cells, 80) << start << " " << target;
    EXPECT_EQ(static_cast<int>(end) % 16, target);
  }
}

TEST(RozazeSpin, TheTailGrowsAfterTheStartAndShrinksBeforeTheEnd) {
  EXPECT_FALSE(RozazeLayer::isTailShown(2, 1, 0, 64));
  EXPECT_TRUE(RozazeLayer::isTailShown(3, 1, 0, 64));
  EXPECT_FALSE(RozazeLayer::isTailShown(6, 3, 0, 64));
  EXPECT_TRUE(RozazeLayer::isTailShown(7, 3, 0, 64));
  EXPECT_TRUE(RozazeLayer::isTailShown(59, 1, 0, 64));
  EXPECT_FALSE(RozazeLayer::isTailShown(60, 1, 0, 64));
  EXPECT_FALSE(RozazeLayer::isTailShown(52, 3, 0, 64));
}

TEST(RozazeSpin, TheRingRunsClockwiseFromTheTopLeft) {
  EXPECT_EQ(RozazeLayer::ringPosition(0), (Vec2{0, 0}));
  EXPECT_EQ(RozazeLayer::ringPosition(6), (Vec2{612, 0}));
  EXPECT_EQ(RozazeLayer::ringPosition(7), (Vec2{612, -102}));
  EXPECT_EQ(RozazeLayer::ringPosition(8), (Vec2{612, -204}));
  EXPECT_EQ(RozazeLayer::ringPosition(14), (Vec2{0, -204}));
  EXPECT_EQ(RozazeLayer::ringPosition(15), (Vec2{0, -102}));
}

TEST(RozazeTexts, LeftTimesAndRecordTimes) {
  EXPECT_EQ(RozazeLayer::leftTimeText(3725), "62:05");
  EXPECT_EQ(RozazeLayer::leftTimeText(59), "00:59");
  std::tm morning{};
  morning.tm_year = 121;
  morning.tm_mon = 2;
  morning.tm_mday = 2;
  morning.tm_hour = 1;
  morning.tm_min = 5;
  morning.tm_isdst = -1;
  EXPECT_EQ(RozazeHistoryLayer::timeText(std::mktime(&morning)), "2021-03-02 01:05");
}

constexpr const char* Grades = R"("ver": 1, "url": "",
    "grades": [{"type": 1, "interval": 3600, "cost": {"id": 0, "num": 0}, "awards": [1, 2], "multiple": [1]},
               {"type": 4, "cost": {"id": 2002, "num": 1}, "awards": [1, 2], "multiple": [1, 2, 5]},
               {"type": 5, "cost": {"id": 2003, "num": 1}, "awards": [1, 2], "multiple": [1, 2, 5]}],
    "awards": [{"seq": 1, "id": 800, "num": 100}, {"seq": 2, "id": 1010, "num": 1}])";

// Seq 1 drawn: 100 beans.
constexpr const char* Won = R"("awards": 1, "multiple": 1, "props": [{"propid": 800, "propnum": 1600}])";

class RozazeWheelTest : public ControllerFixture {
 protected:
  RozazeWheelTest() {
    app->remoteModel->setOnline(true);
    app->gameModel->setInGame(false);
    app->userModel->updateMyQdou(1500);
    succeed("/rozaze/cfg", Grades);
    send("EVT_ROZAZE_CONFIG");
  }
  RozazeLayer* open(bool hideable = false) {
    RozazeLayer* wheel = show(build<RozazeLayer>());
    if (hideable) wheel->enableHiddable();
    wait(1);
    tap("rozaze/text_1_up.png");
    wait(1);
    recorder.clear();
    return wheel;
  }
  void start() {
    tap("rozaze/btn_red_normal.png");
    settleHttp();
  }
};

// The controller credits a win that no view reports six seconds after the reply; the spin of the wheel, which starts
// in the same frame and lasts as long, ends first, so the win is the wheel's to show.
TEST_F(RozazeWheelTest, TheSpinEndsBeforeTheControllersFallback) {
  open();
  succeed("/rozaze/pa", Won);
  start();
  ASSERT_TRUE(recorder.saw("NTF_ROZAZE_ROZAZE"));
  wait(RozazeLayer::SpinSeconds - 0.1f);
  EXPECT_FALSE(recorder.saw("NTF_ROZAZE_ADD"));
  wait(0.5f);
  EXPECT_EQ(recorder.count("NTF_ROZAZE_ADD"), 1);
  EXPECT_FALSE(recorder.saw("NTF_HIDDEN_ROZAZE"));
  EXPECT_TRUE(shows("恭喜你"));
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1600u);
  shot("rozaze_won");
}

// The wheel's loops, of its background, its title, its auto button and its selected multiple, take a new pose on the
// beat of the endless animations while something beside it moves; the covers blink on their own half-second step.
TEST_F(RozazeWheelTest, ItsLoopsPoseOnTheBeatWhileSomethingBesideItMoves) {
  open();
  tap("rozaze/text_2_up.png");
  wait(2);
  EXPECT_LE(framesDrawingMoreThanAMovement(60), engine::Stage::LoopsPerSecond + 2);
}

TEST_F(RozazeWheelTest, MinimisedInASpinItEndsSilentlyAndTheWinIsAnnounced) {
  open(true);
  succeed("/rozaze/pa", Won);
  start();
  wait(1);
  tap("rozaze/btn_minimize.png");
  wait(1);
  EXPECT_TRUE(app->rozazeModel->isHidden());
  wait(6);
  EXPECT_TRUE(recorder.saw("NTF_HIDDEN_ROZAZE"));
  EXPECT_FALSE(sees("恭喜你"));
  EventWrapper::dispatchEvent("NTF_HIDDEN_ROZAZE_OPEN");
  wait(1);
  EXPECT_FALSE(app->rozazeModel->isHidden());
  EXPECT_TRUE(sees("rozaze/btn_red_normal.png"));
}

// A prize that the ring does not hold is credited at once, and start comes back.
TEST_F(RozazeWheelTest, ADrawnSeqNotOnTheRingCreditsTheDrawAndGivesStartBack) {
  open();
  succeed("/rozaze/pa", R"("awards": 9, "multiple": 1, "props": [{"propid": 800, "propnum": 9000}])");
  start();
  EXPECT_EQ(recorder.count("NTF_ROZAZE_ADD"), 1);
  EXPECT_FALSE(app->rozazeModel->isPapaling());
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 9000u);
  wait(1);
  recorder.clear();
  EXPECT_TRUE(sees("rozaze/btn_red_normal.png"));
}

TEST_F(RozazeWheelTest, ARefusedDrawGivesStartBackAndEndsAutoMode) {
  open();
  tap("rozaze/text_2_up.png");
  wait(1);
  app->propsDataModel->setIntExpInfo({{.id = 2002, .num = 5}});
  tap("rozaze/btn_auto_normal.png");
  EXPECT_TRUE(app->rozazeModel->isAutoRozaze());
  fail("/rozaze/pa", 1609, "没有这一转");
  start();
  EXPECT_FALSE(app->rozazeModel->isAutoRozaze());
  EXPECT_TRUE(sees("rozaze/btn_red_normal.png"));
}

TEST_F(RozazeWheelTest, TheFreeGradeCannotGoAutoAndAWaitingGradeDoesNotDraw) {
  open();
  tap("rozaze/btn_auto_disabled.png");
  EXPECT_FALSE(app->rozazeModel->isAutoRozaze());
  succeed("/rozaze/pa", Won);
  start();
  wait(8);
  tap(Vec2{640, 360});
  wait(1);
  recorder.clear();
  tap("rozaze/btn_red_normal.png");
  settleHttp();
  EXPECT_FALSE(recorder.saw("EVT_ROZAZE_ROZAZE"));
  EXPECT_TRUE(shows("您太着急了，这转还得再等等，试试别的吧！"));
}

// A wait that is already over, however far, leaves the grade free to draw, and the clock's tick keeps it so.
TEST_F(RozazeWheelTest, AWaitBelowZeroIsOver) {
  succeed("/rozaze/cfg", R"("ver": 2, "url": "", "awards": [{"seq": 1, "id": 800, "num": 100}],
      "grades": [{"type": 1, "interval": 3600, "lefttime": -9223372036854775808, "cost": {"id": 0, "num": 0},
                  "awards": [1], "multiple": [1]}])");
  send("EVT_ROZAZE_CONFIG");
  for (int second = 0; second < 3; ++second) app->rozazeModel->timeTickBySecond();
  EXPECT_EQ(app->rozazeModel->getRozazeInfo(1).lefttime, INT64_MIN);
  open();
  EXPECT_TRUE(sees("免费"));
  succeed("/rozaze/pa", Won);
  start();
  EXPECT_TRUE(recorder.saw("EVT_ROZAZE_ROZAZE"));
  EXPECT_FALSE(shows("您太着急了，这转还得再等等，试试别的吧！"));
}

// The wheel covers the whole window: beside and above its cabinet, and below it down to the window's foot, the screen is
// the same whether a white or a black ground lies under it. It closes by a cross on the cabinet's top-right corner, and
// at a table minimises by a button in the same place.
TEST_F(RozazeWheelTest, ItCoversTheWindowAndClosesOnItsCabinetsCorner) {
  EXPECT_TRUE(coversWhatLiesUnder([this] { return open(); },
                                  [this] {
                                    const engine::Node* cabinet = find("rozaze/anim_rozaze/cabinet.png");
                                    if (!cabinet) return std::vector<engine::Vec2>{};
                                    const engine::Rect box = cabinet->worldBounds();
                                    return std::vector<engine::Vec2>{{3, 717},
                                                                     {1277, 717},
                                                                     {box.left() / 2, 360},
                                                                     {(box.right() + 1280) / 2, 360},
                                                                     {640, box.bottom() - 2}};
                                  }));

  for (const bool hideable : {false, true}) {
    RozazeLayer* wheel = open(hideable);
    const engine::Node* cabinet = find("rozaze/anim_rozaze/cabinet.png");
    const engine::Node* corner = find(hideable ? "rozaze/btn_minimize.png" : "button/btn_x.png");
    ASSERT_TRUE(cabinet && corner) << hideable;
    const engine::Rect frame = cabinet->worldBounds();
    EXPECT_TRUE(corner->worldBounds().contains({frame.right(), frame.top()})) << hideable;
    wheel->removeFromParent();
  }
}

// The price under a grade is its cost times the chosen multiple, however large.
TEST_F(RozazeWheelTest, ALargePriceTimesTheMultipleReadsAsWritten) {
  succeed("/rozaze/cfg", R"("ver": 3, "url": "", "awards": [{"seq": 1, "id": 800, "num": 100}],
      "grades": [{"type": 4, "cost": {"id": 2002, "num": 2147483647}, "awards": [1], "multiple": [1, 5]}])");
  send("EVT_ROZAZE_CONFIG");
  open();
  tap("rozaze/text_2_up.png");
  wait(1);
  const auto multiples = engine::inspection::find("rozaze/btn_mult_normal.png");
  ASSERT_FALSE(multiples.empty());
  tap(multiples.front().node);
  wait(1);
  EXPECT_TRUE(sees("10737418235银票"));
}

// The history's rows stand on its panel, under its tabs, at every window shape.
struct RozazeHistoryShapes : ViewFixture, testing::WithParamInterface<engine::Size> {
  RozazeHistoryShapes() : ViewFixture(GetParam()) {}
};

TEST_P(RozazeHistoryShapes, TheRecordsLieOnThePanelUnderTheTabs) {
  app->rozazeModel->updateRecords({{.time = 1700000000, .cost = "免费", .awards = "转得100游戏豆"}});
  show(build<RozazeHistoryLayer>());
  EventWrapper::dispatchEvent("NTF_ROZAZE_RECORD");
  wait(0.5F);
  const auto panels = engine::inspection::find("bg/dg_bg.png");
  ASSERT_EQ(panels.size(), 1U);
  const engine::Rect panel = panels[0].box;
  Node* row = find("转得100游戏豆");
  ASSERT_TRUE(row);
  const engine::Rect cell = row->parent()->worldBounds();
  EXPECT_GE(cell.left(), panel.left() - 1);
  EXPECT_LE(cell.right(), panel.right() + 1);
  EXPECT_LT(cell.top(), find("奖品说明")->worldBounds().bottom());
}

INSTANTIATE_TEST_SUITE_P(Shapes, RozazeHistoryShapes,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace

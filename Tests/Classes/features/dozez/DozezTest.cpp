#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/dozez/DozezBoxLayer.h"
#include "features/dozez/DozezLayer.h"
#include "features/dozez/DozezViews.h"
#include "models/games/DozezModel.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(DozezGeometry, RowsAndBoxesStandWhereTheBoardDrawsThem) {
  struct Case {
    int count;
    std::vector<float> cells;
    std::vector<float> connectors;
  };
  const Case cases[] = {
      {5, {-244, -122, 0, 122, 244}, {-183, -61, 61, 183}}, {3, {-122, 0, 122}, {-61, 61}}, {1, {0}, {}}};
  for (const Case& row : cases) {
    for (int i = 0; i < row.count; ++i) EXPECT_FLOAT_EQ(DozezLayer::cellX(row.count, i), row.cells[i]) << row.count;
    for (int i = 0; i + 1 < row.count; ++i) {
      EXPECT_FLOAT_EQ(DozezLayer::lineX(row.count, i), row.connectors[i]) << row.count;
    }
  }
  EXPECT_FLOAT_EQ(DozezLayer::boxX(3, 0), -180);
  EXPECT_FLOAT_EQ(DozezLayer::boxX(3, 1), 0);
  EXPECT_FLOAT_EQ(DozezLayer::boxX(3, 2), 180);
}

TEST(DozezGeometry, PrizesOfABoxShareTheStripAndScrollWhenTheyOverflowIt) {
  const auto slots = [](int n) { return DozezBoxLayer::prizeSlots(n); };
  EXPECT_THAT(slots(1).x, ElementsAre(280));
  EXPECT_THAT(slots(2).x, ElementsAre(FloatNear(168.33f, 0.01f), FloatNear(391.67f, 0.01f)));
  EXPECT_THAT(slots(3).x, ElementsAre(112.5f, 280, 447.5f));
  EXPECT_FLOAT_EQ(slots(3).width, 560);
  EXPECT_FLOAT_EQ(slots(5).width, 670);
  EXPECT_FLOAT_EQ(slots(5).x[0], 75);
  EXPECT_FLOAT_EQ(slots(6).width, 800);
}

// A board of type 2 with one row of three cells and one box.
class DozezBoardTest : public ViewFixture {
 protected:
  explicit DozezBoardTest(engine::Size size = {1280, 720}) : ViewFixture(size) {
    QVBENKOCONFIG board{.type = 2};
    board.info = {.energy = 5, .costid = prop::SilverTicket, .costnum = 2, .multiplelist = {1, 2, 5}};
    board.info.boxinfolist = {{1, 0}};
    for (int i = 0; i < 3; ++i) board.propinfolist.push_back({200 + i, prop::Beans, 100 * (i + 1), 1});
    app->dozezModel->setDozezCfg({board});
    app->dozezModel->setDozezType(2);
  }
  static QVBENKOREWARD light(int cell, int line, int lines) {
    QVBENKOREWARD reward{.awardtype = 2, .benkoid = cell, .firstlightlinenum = line, .lightlines = lines};
    reward.awardinfolist = {{prop::Beans, 100, 30100}};
    return reward;
  }
  static void finish(const QVBENKOREWARD& reward) { EventWrapper::dispatchEvent("NTF_DOZEZ_LIGHT_FINISH", &reward); }
};

TEST_F(DozezBoardTest, PricesCountdownsAndTheClaimQuestion) {
  QVBENKOINFO beans{.costid = prop::Beans, .costnum = 100};
  EXPECT_EQ(DozezLayer::costText(beans, 2, 3), "300" + config::getPropName(prop::Beans) + "/次");
  EXPECT_EQ(DozezLayer::costText(beans, 2, 1), "100" + config::getPropName(prop::Beans) + "/次");
  EXPECT_EQ(DozezLayer::costText({.timeleft = 3725}, 1, 1), "62:05");
  EXPECT_EQ(DozezLayer::costText({.timeleft = 0}, 1, 1), "免费");
  EXPECT_EQ(DozezLayer::costText({.costid = prop::Beans, .costnum = INT_MAX}, 2, 5),
            "10737418235" + config::getPropName(prop::Beans) + "/次");

  EXPECT_EQ(DozezBoxConfirmDialog::messageOf(1, 0),
            "确定使用普通领取，不消耗能量值领取宝箱奖励吗？领取后无法再使用其他倍率领取。");
  EXPECT_EQ(DozezBoxConfirmDialog::messageOf(3, 30),
            "确定使用3倍领取，消耗30能量值领取宝箱奖励吗？领取后无法再使用其他倍率领取。");
  EXPECT_EQ(DozezBoxLayer::energyText(0), "不消耗能量值");
  EXPECT_EQ(DozezBoxLayer::energyText(30), "消耗30能量值");
}

// The claim question breaks into lines of like length, rather than full ones and the last word alone.
TEST_F(DozezBoardTest, TheClaimQuestionBreaksIntoEvenLines) {
  for (const QVBENKOBOXREWARD claim : {QVBENKOBOXREWARD{1, 2, 1, 0}, QVBENKOBOXREWARD{1, 2, 3, 30}}) {
    DozezBoxConfirmDialog* dialog = show(DozezBoxConfirmDialog::create(claim));
    wait(1);
    const engine::Node* opening = find("确定使用");
    ASSERT_TRUE(opening && opening->parent());
    std::map<float, float> widthsByLine;
    for (const engine::Node* part : opening->parent()->children()) widthsByLine[part->y()] += part->width();
    std::vector<float> widths;
    for (const auto& [y, width] : widthsByLine) widths.push_back(width);
    ASSERT_GE(widths.size(), 2U) << claim.multiple;
    const auto [shortest, longest] = std::ranges::minmax(widths);
    EXPECT_LE(longest, 550) << claim.multiple;
    EXPECT_GE(shortest, longest - 2 * 30) << claim.multiple;
    dialog->removeFromParent();
  }
}

TEST_F(DozezBoardTest, OpensOnThePendingTypeAndShowsItsPrices) {
  DozezLayer* board = show(DozezLayer::create(false));
  wait(1);
  EXPECT_EQ(board->currentType(), 2);
  EXPECT_EQ(app->dozezModel->getDozezType(), -65535);
  EXPECT_TRUE(shows("2" + config::getPropName(prop::SilverTicket) + "/次"));
  EXPECT_TRUE(shows("x300"));
  shot("dozez_board");
}

// The board's loops, of its background, its selected type and multiple and its auto button, take a new pose on the
// beat of the endless animations while something beside the board moves, as when the hall's carousel turns beside it,
// rather than in every frame of that movement.
TEST_F(DozezBoardTest, ItsLoopsPoseOnTheBeatWhileSomethingBesideItMoves) {
  show(DozezLayer::create(false));
  wait(2);
  EXPECT_LE(framesDrawingMoreThanAMovement(60), engine::Stage::LoopsPerSecond + 1);
}

// The opening hours and the help lie inside the cabinet, under its rim, and off the title's ribbon, at every shape.
TEST_F(DozezBoardTest, TheHoursAndTheHelpStandInsideTheCabinet) {
  app->dozezModel->setDozezTime("每日 00:00-24:00 开放");
  show(DozezLayer::create(false));
  wait(1);
  const engine::Node* cabinet = find("dozez/Ani_dozez_bg/cabinet.png");
  const engine::Node* ribbon = find("dozez/Ani_dozez_bg/title.png");
  ASSERT_TRUE(cabinet && ribbon);
  const engine::Rect inside = cabinet->worldBounds();
  for (const char* target : {"每日 00:00-24:00 开放", "dozez/btn_dozez_help.png"}) {
    const engine::Node* node = find(target);
    ASSERT_TRUE(node) << target;
    const engine::Rect box = node->worldBounds();
    EXPECT_LE(box.top(), inside.top() - 4) << target;
    EXPECT_LE(box.right(), inside.right()) << target;
    EXPECT_FALSE(box.intersects(ribbon->worldBounds())) << target;
  }
}

// The board covers the whole window, at every shape: around the cabinet and below it, down to the window's foot, what
// lies under it, as the hall or a table would, does not show.
struct DozezBoardShapes : DozezBoardTest, testing::WithParamInterface<engine::Size> {
  DozezBoardShapes() : DozezBoardTest(GetParam()) {}
};

TEST_P(DozezBoardShapes, NothingOfWhatLiesUnderTheBoardShows) {
  const float w = GetParam().width;
  const float h = GetParam().height;
  EXPECT_TRUE(coversWhatLiesUnder(
      [this] {
        DozezLayer* board = show(DozezLayer::create(false));
        wait(1);
        return board;
      },
      [this, w, h] {
        const engine::Node* cabinet = find("dozez/Ani_dozez_bg/cabinet.png");
        if (!cabinet) return std::vector<engine::Vec2>{};
        const engine::Rect box = cabinet->worldBounds();
        return std::vector<engine::Vec2>{{3, h - 3},
                                         {w - 3, h - 3},
                                         {box.left() / 2, h / 2},
                                         {(box.right() + w) / 2, h / 2},
                                         {w / 2, (box.top() + h) / 2},
                                         {w * 0.45f, box.bottom() - 2}};
      }));
}

// The cross stands on the cabinet's top-right corner as on a dialog's frame, and at a table the button that hides the
// board in its place; the captions of the boxes stand clear of the bar of buttons below them, and the records beside
// the cabinet's right side.
TEST_P(DozezBoardShapes, TheCrossStandsOnTheCabinetsCornerAndTheRestOnTheBoard) {
  for (const bool inTable : {false, true}) {
    DozezLayer* board = show(DozezLayer::create(inTable));
    wait(1);
    const engine::Node* cabinet = find("dozez/Ani_dozez_bg/cabinet.png");
    const engine::Node* corner = find(inTable ? "dozez/btn_dozez_hide.png" : "button/btn_x.png");
    ASSERT_TRUE(cabinet && corner) << inTable;
    const engine::Rect frame = cabinet->worldBounds();
    const engine::Rect cross = corner->worldBounds();
    EXPECT_TRUE(cross.contains({frame.right(), frame.top()})) << inTable;
    EXPECT_LT(cross.center().x, frame.right()) << inTable;
    EXPECT_LT(cross.center().y, frame.top()) << inTable;
    board->removeFromParent();
  }
  show(DozezLayer::create(false));
  wait(1);
  const engine::Node* bar = find("dozez/bg_dozez_button.png");
  const engine::Node* records = find("dozez/btn_dozez_record.png");
  const engine::Node* cabinet = find("dozez/Ani_dozez_bg/cabinet.png");
  ASSERT_TRUE(bar && records && cabinet);
  for (const engine::inspection::Sight& caption : engine::inspection::find("dozez/bg_dozez_box_close.png")) {
    EXPECT_GE(caption.box.bottom(), bar->worldBounds().top() + 2);
  }
  EXPECT_NEAR(records->worldBounds().right(), cabinet->worldBounds().right(), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, DozezBoardShapes,
                         testing::Values(engine::Size(1024, 768), engine::Size(1920, 1080), engine::Size(2340, 1080)));

// The server may answer with a cell that the board does not show; the light still ends and pays.
TEST_F(DozezBoardTest, ALightOfACellNotOnTheBoardGoesOnAsAfterItsEffect) {
  show(DozezLayer::create(false));
  wait(1);
  app->dozezModel->setBenkoing(true);
  finish(light(999, 0, 0));
  EXPECT_TRUE(recorder.saw("NTF_DOZEZ_REWARD_ADD"));
  wait(1);
  EXPECT_TRUE(sees("dozez/bg_dozez_reward.png"));
}

TEST_F(DozezBoardTest, HiddenWithoutAutoPlayTheLightEndsWithoutAPopUp) {
  show(DozezLayer::create(true));
  wait(1);
  app->dozezModel->setBenkoing(true);
  app->dozezModel->setHidden(true);
  app->dozezModel->updateLight(2, {200});
  finish(light(200, 0, 0));
  wait(3);
  EXPECT_TRUE(recorder.saw("NTF_DOZEZ_REWARD_ADD"));
  EXPECT_FALSE(sees("dozez/bg_dozez_reward.png"));
  EXPECT_FALSE(app->dozezModel->getBenkoing());
}

TEST_F(DozezBoardTest, MoreCompletedLinesThanBoxesRefreshTheBoxesAndGoOn) {
  show(DozezLayer::create(true));
  wait(1);
  app->dozezModel->setBenkoing(true);
  app->dozezModel->setHidden(true);
  app->dozezModel->updateLight(2, {200, 201, 202});
  finish(light(202, 1, 2));
  wait(3);
  EXPECT_FALSE(app->dozezModel->getBenkoing());
  EXPECT_FALSE(recorder.saw("NTF_DOZEZ_LINE_ANIM_END"));
}

TEST_F(DozezBoardTest, ACompletedLineFliesToItsBoxBeforeTheLightEnds) {
  show(DozezLayer::create(true));
  wait(1);
  app->dozezModel->setBenkoing(true);
  app->dozezModel->setHidden(true);
  app->dozezModel->updateLight(2, {200, 201, 202});
  app->dozezModel->updateBoxInfo(2, {{1, 1}});
  finish(light(202, 1, 1));
  wait(3);
  EXPECT_EQ(recorder.count("NTF_DOZEZ_LINE_ANIM_END"), 1);
  EXPECT_FALSE(app->dozezModel->getBenkoing());
}

// The board has room and pictures for three boxes; a longer list shows its first three, and a line completed past
// them flies nowhere.
TEST_F(DozezBoardTest, OfMoreThanThreeBoxesTheFirstThreeShow) {
  app->dozezModel->updateBoxInfo(2, std::vector<QVBENKOBOXITEM>(7, {1, 0}));
  show(DozezLayer::create(true));
  wait(1);
  EXPECT_EQ(engine::inspection::find("dozez/bg_dozez_box_close.png").size(), 3u);
  app->dozezModel->setBenkoing(true);
  app->dozezModel->setHidden(true);
  app->dozezModel->updateLight(2, {200, 201, 202});
  finish(light(202, 1, 5));
  wait(3);
  EXPECT_FALSE(recorder.saw("NTF_DOZEZ_LINE_ANIM_END"));
  EXPECT_FALSE(app->dozezModel->getBenkoing());
}

TEST_F(DozezBoardTest, StartIsIgnoredWhileALightIsInProgress) {
  show(DozezLayer::create(false));
  wait(1);
  app->dozezModel->setBenkoing(true);
  tap("dozez/btn_dozez_start_normal.png");
  EXPECT_FALSE(recorder.saw("EVT_DOZEZ_LIGHT"));
}

TEST_F(DozezBoardTest, ThePopUpOfABoxWithoutPrizesCloses) {
  DozezRewardLayer* empty = DozezRewardLayer::create({}, false);
  EXPECT_TRUE(empty->isClosable());
  DozezRewardLayer* full = DozezRewardLayer::create(light(200, 0, 0), true);
  EXPECT_FALSE(full->isClosable());
}

TEST_F(DozezBoardTest, AClaimedBoxShowsItsMultipleAndNoClaim) {
  QVBENKOBOXCONFIG box{.type = 2, .boxid = 1, .status = 2, .multiple = 2};
  box.rewardlist = {{prop::Beans, 1000}};
  box.multiplelist = {{1, 0, ""}, {2, 10, ""}, {3, 30, ""}};
  app->dozezModel->setDozezBoxCfg(box);
  show(build<DozezBoxLayer>());
  wait(1);
  EXPECT_TRUE(shows("×2000"));
  EXPECT_TRUE(shows("消耗10能量值"));
  EXPECT_TRUE(sees("dozez/icon_dozez_received.png"));
  EXPECT_FALSE(sees("dozez/btn_dozez_box_receive.png"));
  shot("dozez_box_claimed");
}

// A prize times the multiple stops at the largest count, and a prize below nothing shows nothing.
TEST_F(DozezBoardTest, ABoxPrizeTimesItsMultipleStopsAtTheLargestCount) {
  QVBENKOBOXCONFIG box{.type = 2, .boxid = 1, .status = 2, .multiple = INT_MAX};
  box.rewardlist = {{prop::Beans, INT64_MAX}, {prop::Coins, INT64_MIN}};
  box.multiplelist = {{INT_MAX, 0, ""}};
  app->dozezModel->setDozezBoxCfg(box);
  show(build<DozezBoxLayer>());
  wait(1);
  EXPECT_TRUE(shows("×" + config::getCalculateMoney(INT64_MAX)));
  EXPECT_TRUE(shows("×0"));
}

}  // namespace

namespace {

TEST_F(DozezBoardTest, AutoArmsAndPauseDisarms) {
  show(DozezLayer::create(true));
  wait(1);
  tap("dozez/btn_dozez_auto.png");
  EXPECT_TRUE(app->dozezModel->getAutoDozez());
  EXPECT_TRUE(sees("dozez/icon_dozez_auto.png"));
  tap("dozez/icon_dozez_auto.png");
  EXPECT_FALSE(app->dozezModel->getAutoDozez());
}

}  // namespace

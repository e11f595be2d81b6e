// The Dou Di Zhu table's screens between hands: the result of a stage and the waiting room, and when the table shows
// them.
#include <gmock/gmock.h>

#include "DDZ/DDZFacade.h"
#include "DDZ/table/DDZOnline.h"
#include "DDZ/table/bars/DDZRoleBar.h"
#include "DDZ/table/result/DDZResultLayer.h"
#include "Engine/animation/ArmatureLibrary.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/OnlineParams.h"
#include "config/Props.h"
#include "config/Settings.h"
#include "models/games/DozezModel.h"
#include "models/games/RozazeModel.h"
#include "models/table/CompeteModel.h"
#include "util/Format.h"
#include "util/WindowUtil.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using util::str_format;

QVCMPEPROC stage(int id, int type, int enter, int rise) {
  QVCMPEPROC process;
  process.processid = id;
  process.type = type;
  process.enternum = enter;
  process.risenum = rise;
  process.games = 2;
  return process;
}

class DDZScreens : public ViewFixture {
 protected:
  // A competition of six stages, 96 players down to 3, with prizes for the first, and for fourth place on.
  explicit DDZScreens(engine::Size window = {1280, 720}) : ViewFixture(window) {
    QVCMPEINFO info;
    info.competeid = 5;
    info.title = "斗地主大奖赛";
    for (int id = 1; id <= 6; ++id) info.processcfg.push_back(stage(id, id == 2 ? 2 : 1, 96 >> (id - 1), 96 >> id));
    info.reward = {{1, 1, {{1004, 3}}}, {4, -1, {{1001, 1}}}};
    app->competeModel->setInfos({info});
    app->competeModel->setCompeteId(5);
    DDZFacade::initialize();
  }
  ~DDZScreens() override { DDZFacade::finalize(); }

  DDZResultLayer* resultAfter(int processId, int type, int rank) {
    app->competeModel->setSchedule({processId, 1, false, false});
    QVCOMPETERESULT result;
    result.rank = rank;
    result.type = type;
    app->competeModel->setResult(result);
    return show(DDZResultLayer::create());
  }

  EventRecorder events;
};

TEST_F(DDZScreens, TheLadderShowsFourStagesUpToTheCurrentOneAndAScoredStageCountsAsPassed) {
  DDZResultLayer* fifth = resultAfter(5, 2, 10);
  EXPECT_EQ(fifth->getCurIndex(), 4);
  EXPECT_THAT(fifth->getLevels(4), ElementsAre(48, 24, 12, 6, 3));
  // The second stage ends by a score: its result stands at the third.
  wait(2);
  EXPECT_TRUE(shows("请稍后，正在为您匹配本轮对手"));
  shot("ddz_result_promoted");
  EXPECT_EQ(resultAfter(2, 2, 10)->getCurIndex(), 2);
  EXPECT_EQ(resultAfter(9, 2, 10)->getCurIndex(), 0);
}

TEST_F(DDZScreens, APlaceWinsThePrizesOfItsSectionAndASectionWithNoUpperEndHoldsEveryPlaceBelow) {
  DDZResultLayer* result = resultAfter(6, 3, 1);
  EXPECT_EQ(result->getRewards(1).size(), 1u);
  EXPECT_THAT(result->getRewards(2), IsEmpty());
  ASSERT_EQ(result->getRewards(40).size(), 1u);
  EXPECT_EQ(result->getRewards(40).front().id, 1001);
}

TEST_F(DDZScreens, TheFinalPageCongratulatesAndAnEliminationComesToItAfterFourSeconds) {
  DDZResultLayer* champion = resultAfter(6, 3, 1);
  EXPECT_TRUE(shows("在【斗地主大奖赛】中获得"));
  EXPECT_TRUE(shows("ddz/result/txt_champion.png"));
  shot("ddz_result_champion");
  champion->removeFromParent();
  resultAfter(3, 0, 7);
  EXPECT_TRUE(shows("请稍后，正在为您查询成绩单"));
  wait(4.1f);
  EXPECT_TRUE(shows("ddz/result/txt_winner.png"));
  EXPECT_TRUE(shows(config::getPropIconFile(1001)));
  shot("ddz_result_final");
}

class DDZFinalPageInWindow : public DDZScreens, public testing::WithParamInterface<engine::Size> {
 protected:
  DDZFinalPageInWindow() : DDZScreens(GetParam()) {}
};

// The share and play-again buttons stand on the final page's panel, on every shape of window.
TEST_P(DDZFinalPageInWindow, TheButtonsLieOnThePanel) {
  resultAfter(6, 3, 1);
  const engine::Node* panel = find("ddz/result/bg_result_end.png");
  ASSERT_TRUE(panel);
  const engine::Rect box = panel->worldBounds();
  for (const char* button : {"ddz/button/btn_opt_blue.png", "ddz/button/btn_opt_yellow.png"}) {
    const engine::Node* found = find(button);
    ASSERT_TRUE(found) << button;
    const engine::Rect on = found->worldBounds();
    EXPECT_GE(on.bottom(), box.bottom()) << button;
    EXPECT_LE(on.top(), box.top()) << button;
    EXPECT_GE(on.left(), box.left()) << button;
    EXPECT_LE(on.right(), box.right()) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, DDZFinalPageInWindow,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

class DDZScoreInWindow : public DDZScreens, public testing::WithParamInterface<engine::Size> {
 protected:
  DDZScoreInWindow() : DDZScreens(GetParam()) {}
};

// The score on the bottom strip swells when the competition tells a new one, and stays whole inside the window while
// it does.
TEST_P(DDZScoreInWindow, TheScorePulseStaysInsideTheWindow) {
  app->competeModel->setMyScore(1280);
  show(DDZRoleBar::create());
  EventWrapper::dispatchEvent("NTF_COMPETE_INFO");
  const engine::Node* score = find("1280");
  ASSERT_TRUE(score);
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    step();
    const engine::Rect box = score->worldBounds();
    largest = std::max(largest, box.size.height);
    EXPECT_GE(box.bottom(), 0) << "frame " << frame;
    EXPECT_LE(box.top(), GetParam().height) << "frame " << frame;
    if (frame == 17) shot(str_format("ddz_score_pulse_%dx%d", int(GetParam().width), int(GetParam().height)));
  }
  EXPECT_GT(largest, 1.5f * score->worldBounds().size.height) << "the score swells";
}

INSTANTIATE_TEST_SUITE_P(Windows, DDZScoreInWindow,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

TEST_F(DDZScreens, TheWaitingRoomCountsTheTablesStillPlaying) {
  app->competeModel->setSchedule({3, 1, false, false});
  app->competeModel->setTableCount(1);
  DDZWaitingLayer* waiting = show(DDZWaitingLayer::create());
  EXPECT_FALSE(waiting->isVisible());
  wait(2.1f);
  EXPECT_TRUE(shows("还有 1 桌比赛中"));
  shot("ddz_waiting");
  app->competeModel->setTableCount(0);
  EventWrapper::dispatchEvent("NTF_COMPETE_TABLES");
  EXPECT_FALSE(shows("比赛即将开始"));
}

TEST_F(DDZScreens, AResultThatANewHandOvertakesIsNotShown) {
  show(DDZOnline::create());
  app->competeModel->setSchedule({6, 1, false, false});
  QVCOMPETERESULT first;
  first.rank = 1;
  first.type = 3;
  app->competeModel->setResult(first);
  EventWrapper::dispatchEvent("NTF_COMPETE_RESULT");
  wait(1);
  EventWrapper::dispatchEvent("DDZ_NTF_GAME_START");
  wait(2);
  EXPECT_FALSE(shows("ddz/result/bg_result_end.png"));
  EXPECT_TRUE(events.saw("DDZONLINE_START"));
  EventWrapper::dispatchEvent("NTF_COMPETE_RESULT");
  wait(2.1f);
  EXPECT_TRUE(shows("ddz/result/bg_result_end.png"));
}

// The welfare bar holds the fruit board and the prize wheel while the bet features are on, side by side with no panel
// that would open over the right seat, and left of the back button, clear of it at every shape; the side games grow
// out of it, and it steps out of the picture of a result that is shared. Without a button it stays away.
struct DDZWelfareShapes : DDZScreens, testing::WithParamInterface<engine::Size> {
  DDZWelfareShapes() : DDZScreens(GetParam()) {}
};

TEST_P(DDZWelfareShapes, TheWelfareBarStandsTopRightBesideTheBackButton) {
  for (const std::string stem : {"dozez/Ani_dozez_gj_icon", "anim/bh_rozaze", "anim/gj_gdfl"}) {
    engine::armatures().load({stem + ".png", stem + ".plist", stem + ".json"});
  }
  settings::set("bet_level", "1");
  show(DDZOnline::create());
  step();
  EXPECT_FALSE(sees("Ani_dozez_gj_icon"));
  EventWrapper::dispatchEvent("DDZ_NTF_RLT_SHARE_FINISH");
  step();
  EXPECT_FALSE(sees("Ani_dozez_gj_icon")) << "no button to show";

  settings::set("bet_level", "0");
  app->onlineParams->initialize();
  app->onlineParams->setReview(false);
  show(DDZOnline::create());
  step();
  const engine::Node* fruit = find("Ani_dozez_gj_icon");
  const engine::Node* wheel = find("bh_rozaze");
  const engine::Node* back = find("ddz/button/btn_game_back.png");
  ASSERT_TRUE(fruit && wheel && back);
  EXPECT_FALSE(sees("gj_gdfl")) << "no panel to open";
  EXPECT_LT(fruit->worldBounds().right(), back->worldBounds().left());
  EXPECT_LT(wheel->worldBounds().right(), fruit->worldBounds().left());
  const engine::Vec2 bar = app->rozazeModel->getRozazeButtonPos();
  EXPECT_EQ(app->dozezModel->getButtonPos(), bar);
  EXPECT_GT(bar.x, win::width() / 2);
  EXPECT_GT(bar.y, win::height() / 2);
  EventWrapper::dispatchEvent("DDZ_NTF_RLT_SHARE_START");
  step();
  EXPECT_FALSE(sees("Ani_dozez_gj_icon"));
  EventWrapper::dispatchEvent("DDZ_NTF_RLT_SHARE_FINISH");
  step();
  EXPECT_TRUE(sees("Ani_dozez_gj_icon"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, DDZWelfareShapes,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace

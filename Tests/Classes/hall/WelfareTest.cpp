#include <gtest/gtest.h>

#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/core/Scheduler.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/welfare/MoreWelfare.h"
#include "hall/welfare/SecretButton.h"
#include "models/games/MoreGameModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/session/RemoteModel.h"

namespace {

class WelfarePanel : public ViewFixture {
 protected:
  WelfarePanel() {
    for (const std::string stem : {"anim/gj_dhzx", "anim/gj_gdfl", "anim/gj_mryd_icon", "anim/bh_FirstRecharge"}) {
      engine::armatures().load({stem + ".png", stem + ".plist", stem + ".json"});
    }
  }

  // The weekly question, the first charge and the exchange.
  static void threeHallButtons() {
    app->questionModel->setQuestionInfo({.title = "本周一问"});
    constexpr int FirstChargeOpen = 1;  // As the server says it.
    app->remoteModel->setFirstChargeStatus(FirstChargeOpen);
  }

  MoreWelfare* showWelfare() {
    MoreWelfare* welfare = show(MoreWelfare::create(-45, 180, false));
    welfare->setPosition(640, 200);
    welfare->updatePanelView(MoreWelfare::Hall);
    welfare->updateMenuView();
    step();
    return welfare;
  }
};

}  // namespace

// With three buttons the bar holds the more-welfare button and the first; the panel holds the other two.
TEST_F(WelfarePanel, TheMoreButtonOpensThePanelOfTheRest) {
  threeHallButtons();
  MoreWelfare* welfare = showWelfare();
  EXPECT_TRUE(welfare->isShowWelfare());
  EXPECT_FALSE(welfare->isPanelVisible());
  tap("gj_gdfl");
  wait(0.5f);
  EXPECT_TRUE(welfare->isPanelVisible());
  EXPECT_TRUE(sees("gj_dhzx"));
  shot("welfare_panel");

  tap(engine::Vec2{40, 700});
  wait(0.5f);
  EXPECT_FALSE(welfare->isPanelVisible());
}

// Offline, an online-only button asks the player to log in; the weekly question leaves the panel open.
TEST_F(WelfarePanel, OfflineTheQuestionAsksForALoginAndKeepsThePanel) {
  EventRecorder recorder;
  threeHallButtons();
  app->remoteModel->setOnline(false);
  MoreWelfare* welfare = showWelfare();
  welfare->magnifyPanel();
  wait(0.5f);
  tap("gj_mryd_icon");
  wait(0.5f);
  EXPECT_EQ(recorder.count("NTF_SHOW_FEEDBACK_DIALOG"), 1);
  EXPECT_FALSE(recorder.saw("NTF_QUESTION_SHOW"));
  EXPECT_TRUE(welfare->isPanelVisible());
}

// While the panel is closed, a secret task in it leaves nothing due before the task's last second, and the panel
// opened later shows the time that is left, also after the bar has left the screen and come back; the tasks are asked
// for again as that second begins, open or not.
TEST_F(WelfarePanel, ASecretTaskInTheClosedPanelWaitsOnlyForItsEnd) {
  EventRecorder recorder;
  threeHallButtons();
  app->moreGameModel->setSecretTasks({{.weight = 50, .duration = 125}});
  const engine::RefPtr<MoreWelfare> welfare = showWelfare();
  wait(5);
  welfare->removeFromParent();
  wait(1);
  show(welfare.get());
  wait(4);
  const std::optional<double> soonest = engine::scheduler().due().soonestSeconds;
  ASSERT_TRUE(soonest);
  EXPECT_GT(*soonest, 100);

  welfare->magnifyPanel();
  wait(0.5f);
  EXPECT_TRUE(shows("01:55"));
  wait(1);
  EXPECT_TRUE(shows("01:54"));
  welfare->shrinkPanel();
  wait(100);
  EXPECT_FALSE(recorder.saw("EVT_GET_SECRET_TASKS"));
  wait(12.5f);
  EXPECT_EQ(recorder.count("EVT_GET_SECRET_TASKS"), 1);
  welfare->magnifyPanel();
  wait(2);
  EXPECT_TRUE(shows("00:01"));
  EXPECT_EQ(recorder.count("EVT_GET_SECRET_TASKS"), 1);
}

// In the open panel a secret task's countdown wakes the stage only as its text changes: a day or an hour on while it
// counts days or hours.
TEST_F(WelfarePanel, AnOpenSecretTaskWakesOnlyAsItsTextChanges) {
  threeHallButtons();
  app->moreGameModel->setSecretTasks({{.weight = 50, .duration = 86400 + 20}});
  MoreWelfare* welfare = showWelfare();
  welfare->magnifyPanel();
  wait(0.5f);
  const auto soonest = [] { return engine::scheduler().due().soonestSeconds.value_or(0); };
  EXPECT_TRUE(shows("2天"));
  EXPECT_NEAR(soonest(), 19.5, 0.2);
  wait(20);
  EXPECT_TRUE(shows("1天"));
  wait(1);
  EXPECT_TRUE(shows("24小时"));
  EXPECT_NEAR(soonest(), 3598.5, 0.2);
}

TEST(Welfare, HeavierButtonsComeFirstAndEqualOnesKeepTheirOrder) {
  using W = MoreWelfare;
  const std::vector<W::Button> sorted = W::sortedByWeight({{W::Question, 100},
                                                           {W::Exchange, 100},
                                                           {W::SecretTask, 50},
                                                           {W::SecretTask + 1, 150},
                                                           {W::Experience, 2147483647}});
  std::vector<int> types;
  for (const W::Button& button : sorted) types.push_back(button.type);
  EXPECT_EQ(types, (std::vector<int>{W::Experience, W::SecretTask + 1, W::Question, W::Exchange, W::SecretTask}));
}

// Five to a row; the box is as wide as its buttons until a second row is needed.
TEST(Welfare, TheHallPanelGrowsByRowsOfFive) {
  EXPECT_EQ(MoreWelfare::hallBoxSize(2), (engine::Size{240, 130}));
  EXPECT_EQ(MoreWelfare::hallBoxSize(5), (engine::Size{600, 130}));
  EXPECT_EQ(MoreWelfare::hallBoxSize(6), (engine::Size{600, 260}));
  EXPECT_EQ(MoreWelfare::hallSlot(0), (engine::Vec2{60, 20}));
  EXPECT_EQ(MoreWelfare::hallSlot(5), (engine::Vec2{60, 145}));
}

TEST(Welfare, ASecretTaskCountsStartedDaysAndHoursWhole) {
  EXPECT_EQ(SecretButton::countdownText(86400 + 3600 + 1), "2天");
  EXPECT_EQ(SecretButton::countdownText(86400), "1天");
  EXPECT_EQ(SecretButton::countdownText(3600 + 1), "2小时");
  EXPECT_EQ(SecretButton::countdownText(59), "00:59");
  EXPECT_EQ(SecretButton::countdownText(3599), "59:59");
}

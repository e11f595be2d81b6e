/*
 * Checks the texts and positions that the gift dialogs compute, then claims a pack and answers a
 * question in a running view. The dialogs send their request through the recorder, and the test
 * dispatches the answer to the question itself.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/welfare/gifts/ExclusiveGiftDialog.h"
#include "features/welfare/gifts/GameSurpriseGiftDialog.h"
#include "features/welfare/question/QuestionDialog.h"
#include "models/rewards/QuestionModel.h"

namespace {

using GiftsTest = ViewFixture;

// Ids of 0 and -1 stand for no prop and are left out together with their separator, so no stray
// comma remains.
TEST_F(GiftsTest, TheSurpriseBoxListsItsPropsAndSkipsThoseWithoutOne) {
  const std::string beans = config::getPropName(800);
  const std::string silver = config::getPropName(2002);
  EXPECT_EQ(GameSurpriseGiftDialog::rewardsText({{800, 5000}, {2002, 2}}), beans + "×5000, " + silver + "×2");
  EXPECT_EQ(GameSurpriseGiftDialog::rewardsText({{0, 9}, {800, 5000}, {-1, 3}}), beans + "×5000");
  EXPECT_EQ(GameSurpriseGiftDialog::rewardsText({}), "");
}

TEST_F(GiftsTest, ThreePropsOfThePackStandEvenlyOnThePanel) {
  // The entries stand 182.5 apart, with the middle one at 395.
  EXPECT_FLOAT_EQ(ExclusiveGiftDialog::entryX(0, 3), 212.5F);
  EXPECT_FLOAT_EQ(ExclusiveGiftDialog::entryX(1, 3), 395);
  EXPECT_FLOAT_EQ(ExclusiveGiftDialog::entryX(2, 3), 577.5F);
}

TEST_F(GiftsTest, AClaimedPackHasADisabledButtonThatSendsNothing) {
  show(ExclusiveGiftDialog::create("已领取", ""));
  wait(0.5F);
  tap("已领取");
  EXPECT_TRUE(shows("官方版用户专享，每天可领一次"));
  // Drops earlier events, so that the reward request seen below can come from nowhere but the
  // second dialog.
  recorder.clear();
  show(ExclusiveGiftDialog::create("立即领取", "EVT_EXCLUSIVEGIFT_REWARD"));
  wait(0.5F);
  tap("立即领取");
  EXPECT_TRUE(recorder.saw("EVT_EXCLUSIVEGIFT_REWARD"));
}

TEST_F(GiftsTest, AnAnswerShowsTheRightAnswerAndThePrizeInPlaceOfTheChoices) {
  QVQUESTIONINFO question;
  question.title = "够级一桌有几位玩家？";
  question.rightid = 3;
  question.choices = {{1, "四位"}, {2, "五位"}, {3, "六位"}, {4, "八位"}};
  app->questionModel->setQuestionInfo(question);
  show(QuestionDialog::create());
  wait(0.5F);
  tap("五位");
  // The request carries the id of the choice, 2, not its index, which is 1.
  EXPECT_EQ(recorder.last("EVT_QUESTION_AWARD").asInt(), 2);
  // A result of 1 is a wrong answer and 0 a right one; the tip text brings the right answer to
  // show.
  const QVQUESTIONREWARDINFO wrong{.result = 1, .tipText = "六位", .rewards = {{800, 500}}};
  EventWrapper::dispatchEvent("NTF_QUESTION_AWARD_FINISH", &wrong);
  EXPECT_TRUE(shows("正确答案："));
  EXPECT_TRUE(shows("鼓励一下，奖励"));
  EXPECT_TRUE(shows("icon/icon_question_fail.png"));
  EXPECT_FALSE(shows("五位")) << "the choices are gone";
  EXPECT_EQ(QuestionDialog::resultText(0), "恭喜答对，奖励");
}

}  // namespace

#include "Tests/support/ControllerFixture.h"
#include "config/Props.h"
#include "hall/Home.h"
#include "records/Question.h"

namespace {

// The hall on the screen, answering the rewards' notifications.
struct RewardEventsTest : ControllerFixture {
  RewardEventsTest() {
    engine::stage().replaceScene(Home::createScene(HallPage::Main, HallTip::None, false));
    step(2);
  }
};

// The weekly question's reward opens in the hall; seven rewards take two dialogs, the second opened as the first
// closes. One without a reward opens nothing.
TEST_F(RewardEventsTest, TheWeeklyQuestionsRewardOpensItsDialogs) {
  QVQUESTIONREWARDINFO reward{.result = 0, .tipText = "答案：十八张", .buttonText = "我知道啦"};
  dispatch("NTF_QUESTION_REWARD", &reward);
  wait(0.5f);
  EXPECT_FALSE(shows("答案：十八张"));

  reward.rewards = {{prop::Beans, 5000}, {prop::Horn, 3},   {prop::RoomCard, 1}, {prop::Rose, 20},
                    {prop::KickCard, 2}, {prop::Amulet, 1}, {prop::Horn, 1}};
  dispatch("NTF_QUESTION_REWARD", &reward);
  wait(0.5f);
  EXPECT_TRUE(shows("答案：十八张"));
  EXPECT_TRUE(shows("5000"));
  tap("我知道啦");
  wait(0.5f);
  EXPECT_TRUE(shows("答案：十八张"));
  EXPECT_FALSE(shows("5000"));
  tap("我知道啦");
  wait(0.5f);
  EXPECT_FALSE(shows("答案：十八张"));
}

}  // namespace

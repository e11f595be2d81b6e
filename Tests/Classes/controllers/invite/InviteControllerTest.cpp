/*
 * Tests invitations, their rewards and the activity for returning players from the event to the
 * models and the view. Replies are prepared per path, an event is sent, and then the request's
 * form, the bean balance, the models and the recorded events are compared. The fixture starts from
 * a balance of 1000 beans, and the sums in the tests are counted from there.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/InviteModel.h"
#include "records/Prop.h"

namespace {

using engine::ValueMap;

constexpr const char* Info = "/inviteinfo/v2";
constexpr const char* Reward = "/invitereward";
constexpr const char* Status = "/invitestatus";
constexpr const char* CodeReward = "/verifyinvitecode";
constexpr const char* Cumulate = "/inviteshareinfo";
constexpr const char* ReturnConfig = "/task/backuser/info";
constexpr const char* ReturnReward = "/task/backuser/reward";

class InviteControllerTest : public ControllerFixture {
 protected:
  InviteControllerTest() {
    app->userModel->updateMyQdou(1000);
    fail("/package", 1);  // Reading the package again would hide what a reward wrote.
  }
  static uint64_t beans() { return app->userModel->getMyGameInfo().money; }
};

TEST_F(InviteControllerTest, TheDeviceStatusIsFollowedByTheInvitations) {
  // One event causes both requests, the second on the answer to the first, so both replies must be
  // ready before it is sent.
  succeed(Status, R"("status": 2)");
  succeed(Info, R"("num": 3, "status": 1, "invitelist": [{"userid": 20001, "nick": "老张", "games": 2}])");
  send("EVT_INVITE_STATUS");
  EXPECT_EQ(app->inviteModel->getVerifyStatus(), 2);
  EXPECT_EQ(app->inviteModel->getRedPackets(), 3);
  EXPECT_EQ(app->inviteModel->getInviteList().at(0).nick, "老张");
  EXPECT_TRUE(recorder.saw("NTF_INVITE_INFO_FINISH"));
  EXPECT_FALSE(isWaiting());
}

TEST_F(InviteControllerTest, RewardsCreditTheBeansAndAnnounceOnlyWhatWasGiven) {
  struct Case {
    const char* path;
    const char* event;
    engine::Payload payload;
    int money;
    const char* banner;
    const char* finished;
  };
  // A reward of 0 still sends its finishing event but no banner, so a view waiting for the finish
  // is not left hanging.
  const Case cases[] = {
      {Reward, "EVT_INVITE_REWARD", {}, 500, "恭喜领取500豆的奖励！", "EVT_INVITE_REWARD_FINISH"},
      {Reward, "EVT_INVITE_REWARD", {}, 0, nullptr, "EVT_INVITE_REWARD_FINISH"},
      {CodeReward, "EVT_BE_INVITED_REWARD_CODE", "12ab", 300, "恭喜你成功获得红包奖励300豆！",
       "EVT_BE_INVITED_REWARD_FINISH"},
  };
  // The balance runs on through the cases: 1000, then 1500, again 1500 after the reward of 0, and
  // 1800 after the code's 300.
  uint64_t expected = 1000;
  for (const auto& [path, event, payload, money, banner, finished] : cases) {
    SCOPED_TRACE(testing::Message() << event << " " << money);
    recorder.clear();
    // Set again for each case, so the check after the loop concerns the last one, the code's
    // reward.
    app->inviteModel->setRedPackets(2);
    succeed(path, "\"money\": " + std::to_string(money));
    send(event, payload);
    expected += static_cast<uint64_t>(money);
    EXPECT_EQ(beans(), expected);
    EXPECT_EQ(recorder.saw("EVT_SHOW_AWARD_ACTION"), banner != nullptr);
    if (banner) EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), banner);
    EXPECT_TRUE(recorder.saw(finished));
  }
  // The payload was "12ab": the digits in front are sent and the rest is dropped. Without a
  // payload, as below, the code sent is 0.
  EXPECT_EQ(sent(CodeReward, "invitecode"), "12");
  EXPECT_EQ(app->inviteModel->getRedPackets(), 2);  // The code's reward leaves them.

  send("EVT_BE_INVITED_REWARD");
  EXPECT_EQ(sent(CodeReward, "invitecode"), "0");
}

TEST_F(InviteControllerTest, RefusalsShowTheReasonAndChangeNothing) {
  struct Case {
    const char* path;
    const char* event;
  };
  for (const auto& [path, event] :
       {Case{Info, "EVT_INVITE_INFO"}, Case{Reward, "EVT_INVITE_REWARD"}, Case{Status, "EVT_INVITE_STATUS"},
        Case{CodeReward, "EVT_BE_INVITED_REWARD"}, Case{Cumulate, "EVT_INVITED_CUMULATE"}}) {
    SCOPED_TRACE(event);
    recorder.clear();
    fail(path, 3, "邀请码无效");
    send(event);
    EXPECT_TRUE(shows("邀请码无效"));
    EXPECT_FALSE(recorder.saw("EVT_SHOW_AWARD_ACTION"));
    // All the refusals carry the same text, so the toast has to go before the next case, or it
    // would satisfy that case's check.
    step(300);
  }
  succeed(Cumulate, R"("num": 4, "rewardedmoney": 2000)");
  send("EVT_INVITED_CUMULATE");
  EXPECT_EQ(app->inviteModel->getCumulateInfo().num, 4);
  // The rewardedmoney of 2000 in the summary tells of earlier rewards and is not credited again.
  EXPECT_EQ(beans(), 1000u);
}

TEST_F(InviteControllerTest, TheReturningPlayerActivityPopsUpWhenAskedOrWhenTheServerSays) {
  struct Case {
    int visible;
    int show;
    int pop;
    bool shown;
    bool popped;
  };
  // The entry is shown when show is 1. The popup also needs visible or pop to be 1, so {1, 0, 1}
  // gives neither, and {0, 1, 0} shows the entry without a popup.
  const Case cases[] = {{0, 1, 0, true, false}, {0, 1, 1, true, true}, {1, 1, 0, true, true}, {1, 0, 1, false, false}};
  for (const auto& [visible, show, pop, shown, popped] : cases) {
    SCOPED_TRACE(testing::Message() << visible << show << pop);
    recorder.clear();
    succeed(ReturnConfig, "\"showstatus\": " + std::to_string(show) + ", \"popstatus\": " + std::to_string(pop));
    send("EVT_RETURN_ACTIVITY", visible);
    // The sense is reversed: a player who asks by hand (visible 1) sends islogin 0.
    EXPECT_EQ(sent(ReturnConfig, "islogin"), visible ? "0" : "1");
    EXPECT_EQ(recorder.saw("NTF_SHOW_RETURN"), shown);
    EXPECT_EQ(recorder.saw("NTF_RETURN_ACTIVITY"), popped);
  }

  recorder.clear();
  fail(ReturnConfig, 4100, "活动已结束");
  send("EVT_RETURN_ACTIVITY", 1);
  EXPECT_TRUE(shows("活动已结束"));
  // The view is told even after a refusal, and finds showstatus at 0.
  EXPECT_TRUE(recorder.saw("NTF_SHOW_RETURN"));
  EXPECT_EQ(app->activityModel->getReturnActivityCfg().showstatus, 0);
}

TEST_F(InviteControllerTest, AReturningPlayersTaskRewardSetsTheTotalsAndShowsTheChanges) {
  // The configuration has to be loaded first, so that task 5 of type 1 is there to be marked as
  // rewarded.
  succeed(ReturnConfig, R"("showstatus": 1, "alltasklist": [{"tasktype": 1, "tasklist": [{"taskid": 5}]}])");
  send("EVT_RETURN_ACTIVITY", 0);
  const auto& shown = recorder.collect<std::vector<QVPROPNUM>>("NTF_UPDATE_RETURN");
  // propnum is the new total and propchg the difference. The balance is therefore set to 1800,
  // while the view gets the 800 that were added.
  succeed(ReturnReward, R"("proplist": [{"propid": 800, "propchg": 800, "propnum": 1800},
                                        {"propid": 1010, "propchg": 2, "propnum": 2}])");
  send("EVT_RETURN_ACTIVITY_REWARD", ValueMap{{"taskid", 5}, {"tasktype", 1}});
  EXPECT_EQ(sent(ReturnReward, "taskid"), "5");
  EXPECT_EQ(beans(), 1800u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].at(0).num, 800);
  // Claiming moves the stored task to status 2 without fetching the configuration again.
  EXPECT_EQ(app->activityModel->getReturnActivityCfg().items.at(0).tasks.at(0).rewardstatus, 2);
}

}  // namespace

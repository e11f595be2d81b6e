/*
 * Checks membership events: reading the member record and configuration, taking the gift bag and
 * the weekly experience, and the try-out offer with its reward. Each event sends a web request,
 * stores the reply in the models and reports the end by a notification of its own. Some rewards
 * also cause the member record or the try-out offer to be requested again.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Prop.h"

namespace {

constexpr const char* Info = "/vip/info";
constexpr const char* Config = "/vip/config";
constexpr const char* Award = "/vip/award";
constexpr const char* Experience = "/reward/weekvip";
constexpr const char* TryOut = "/trivalvip/info";
constexpr const char* TryOutReward = "/trivalvip/reward";

class MemberControllerTest : public ControllerFixture {
 protected:
  // The starting balance from which the reward tests reckon their totals.
  MemberControllerTest() { app->userModel->updateMyQdou(1000); }
  // Writes the record straight into the model, so no request for it is counted.
  static void becomeMember(int type) {
    QVMEMBERINFO member;
    member.viplevel = 2;
    member.viptype = type;
    app->memberModel->setMemberInfo(member);
  }
};

TEST_F(MemberControllerTest, TheMemberRecordAndConfigurationAreStored) {
  succeed(Info, R"("viplevel": 3, "viptype": 2)");
  send("EVT_GET_MEMBER_INFO");
  EXPECT_EQ(sent(Info, "userid"), std::to_string(Me));
  EXPECT_EQ(app->memberModel->getMyMemberLevel(), 3);
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_INFO_FINISH"));

  succeed(Config, R"("maxvipshowlevel": 6, "isweekexper": true, "vippoint": [10, 20])");
  send("EVT_GET_MEMBER_CONFIG");
  EXPECT_TRUE(app->memberModel->getMemberInfoAvailable());
  EXPECT_TRUE(app->memberModel->getExperience());
  EXPECT_EQ(app->memberModel->getMaxShowLevel(), 6);
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_CONFIG_BEGAN"));
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_CONFIG_FINISH"));
  EXPECT_FALSE(isWaiting());
}

// Each failure is told in the way its view expects.
TEST_F(MemberControllerTest, FailuresAreSignalledByTheirFinishOrFailureEvent) {
  // The four requests report a refusal differently. The member record fails without a toast, the
  // configuration hands its message to the failure event, the gift bag puts code and message into
  // its finish event, and the weekly experience finishes with the code and shows a toast as well.
  fail(Info, 5, "忙");
  send("EVT_GET_MEMBER_INFO");
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_INFO_FAILURE"));
  EXPECT_FALSE(shows("忙"));

  fail(Config, 5, "配置失败");
  send("EVT_GET_MEMBER_CONFIG");
  EXPECT_EQ(recorder.last("EVT_GET_MEMBER_CONFIG_FAILURE").asString(), "配置失败");

  fail(Award, 6, "已领取");
  send("EVT_GET_MEMBER_AWARD_INFO");
  EXPECT_EQ(recorder.last("NTF_GET_MEMBER_AWARD_FINISH")["code"].asInt(), 6);
  EXPECT_EQ(recorder.last("NTF_GET_MEMBER_AWARD_FINISH")["message"].asString(), "已领取");

  fail(Experience, 7, "本周已领");
  send("EVT_GET_MEMBER_EXPERIENCE");
  EXPECT_EQ(recorder.last("EVT_GET_MEMBER_EXPERIENCE_FINISH").asInt(), 7);
  EXPECT_TRUE(shows("本周已领"));

  // The failure event was recorded for code 5 above, so it must be cleared before its absence can
  // be checked. Code -3 goes to the common error handling instead.
  recorder.clear();
  fail(Config, -3);
  send("EVT_GET_MEMBER_CONFIG");
  EXPECT_FALSE(recorder.saw("EVT_GET_MEMBER_CONFIG_FAILURE"));
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
}

TEST_F(MemberControllerTest, TheGiftBagWritesItsTotalsAndShowsWhatChanged) {
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  // The type matters: for a trial member, taking the gift bag also requests the try-out offer
  // again.
  becomeMember(MemberModel::TrialMember);
  // Here propnum is the new total and propchg the change. Money becomes 1500, which is 1000 plus
  // 500, and prop 1010 is set to 7 while the reward notice shows 2.
  succeed(Award, R"("proplist": [{"propid": 800, "propchg": 500, "propnum": 1500},
                                 {"propid": 1010, "propchg": 2, "propnum": 7}])");
  send("EVT_GET_MEMBER_AWARD_INFO");
  EXPECT_TRUE(app->memberModel->getHaveAward());
  EXPECT_EQ(recorder.last("NTF_GET_MEMBER_AWARD_FINISH")["code"].asInt(), 0);
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1500u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 7);
  ASSERT_EQ(rewards.size(), 1u);
  ASSERT_EQ(rewards[0].size(), 2u);
  EXPECT_EQ(rewards[0][1].num, 2);
  EXPECT_EQ(requestCount(TryOut), 1);  // A try-out member's offer is read again.
}

TEST_F(MemberControllerTest, TheWeeklyExperienceRereadsTheMemberRecord) {
  succeed(Experience, R"("vipinfo": {"viplevel": 1, "viptype": 2})");
  send("EVT_GET_MEMBER_EXPERIENCE");
  // Once taken, the experience is no longer on offer, whatever the configuration said before.
  EXPECT_FALSE(app->memberModel->getExperience());
  EXPECT_EQ(recorder.last("EVT_GET_MEMBER_EXPERIENCE_FINISH").asInt(), 0);
  EXPECT_EQ(requestCount(Info), 1);
}

TEST_F(MemberControllerTest, OnlyAVisibleTryOutRequestShowsTheOffer) {
  struct Case {
    int visible;
    int code;
    bool offered;
    bool toasted;
    bool shown;
  };
  // A visible request offers the try-out on success and shows a toast on failure; an invisible one
  // does neither. Whether the try-out is shown afterwards depends on the code alone: true for 0,
  // false for 4.
  const Case cases[] = {
      {0, 0, false, false, true}, {1, 0, true, false, true}, {0, 4, false, false, false}, {1, 4, false, true, false}};
  for (const auto& [visible, code, offered, toasted, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "visible " << visible << " code " << code);
    recorder.clear();
    if (code == 0) {
      succeed(TryOut, R"("hasreward": 1, "totalmoney": 3000)");
    } else {
      fail(TryOut, code, "没有体验");
    }
    // Dispatched without settling, so that the waiting state can be seen while the reply is still
    // outstanding. It appears just for the visible request.
    dispatch("EVT_GET_MEMBER_TRYOUT", visible);
    EXPECT_EQ(isWaiting(), visible == 1);
    settleHttp();
    EXPECT_EQ(recorder.saw("NTF_MEMBER_TRYOUT"), offered);
    // The finish event comes in each of the four cases, so a view may rely on it whatever the
    // outcome.
    EXPECT_TRUE(recorder.saw("NTF_GET_MEMBER_TRYOUT_FINISH"));
    EXPECT_EQ(app->memberModel->getShowTryOut(), shown);
    EXPECT_EQ(shows("没有体验"), toasted);
    step(300);  // The toast fades.
  }
}

TEST_F(MemberControllerTest, TheTryOutRewardAppliesEveryPresent) {
  // Unlike the gift bag, these presents carry no totals: propnum is the amount to add, so 1000 and
  // 300 make 1300. The member record and the try-out offer are each requested once more
  // afterwards.
  succeed(TryOutReward, R"("presentlist": [{"propid": 800, "propnum": 300}, {"propid": 4001, "propnum": 1},
                                        {"propid": 1010, "propnum": 2}])");
  send("EVT_GET_MEMBER_TRYOUT_REWARD");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1300u);
  EXPECT_EQ(requestCount(Info), 1);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 2);
  EXPECT_TRUE(recorder.saw("NTF_GET_TRYOUT_REWARD_FINISH"));
  EXPECT_EQ(requestCount(TryOut), 1);
}

}  // namespace

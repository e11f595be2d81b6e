/*
 * Each test sets a canned reply for a path, sends an event as a view would, and then looks at
 * three things: the notices the recorder caught, the models under `app`, and the parameters that
 * went out. A reply must be set before the event that asks for it. The tests cover the exclusive
 * pack, the surprise box and the weekly question, which share the bean count of the user model.
 * The recorder keeps notices until it is cleared, so tests that repeat an event clear it or read
 * only the last notice.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/OnlineParams.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/GameSurpriseGiftModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Prop.h"
#include "records/Question.h"

namespace {

constexpr const char* GiftCheck = "/giftpack/check";
constexpr const char* GiftConfig = "/giftpack/config";
constexpr const char* GiftReward = "/giftpack/reward";
constexpr const char* SurpriseConfig = "/share/gamesurprise/cfg";
constexpr const char* SurpriseReward = "/share/gamesurprise/reward";
constexpr const char* Question = "/questions/weekly/info";
constexpr const char* Answer = "/questions/weekly/answer";

class GiftControllersTest : public ControllerFixture {
 protected:
  GiftControllersTest() {
    app->userModel->updateMyQdou(1000);
    // With review on, the surprise box does not ask for its configuration, so it has to be off
    // before any box test sends its event.
    app->onlineParams->setReview(false);
    fail("/package", 1);  // Reading the package again would hide what a reward wrote.
  }
  static uint64_t beans() { return app->userModel->getMyGameInfo().money; }
};

TEST_F(GiftControllersTest, AShownPackIsConfiguredAndItsButtonSaysWhetherItCanBeClaimed) {
  succeed(GiftCheck, R"("isdisplay": true)");
  succeed(GiftConfig, R"("rewardvalid": true, "desc": "专属礼包", "props": [{"propid": 1010, "num": 3}])");
  // One event causes both requests: the check answers that the pack is displayed, and the
  // configuration is then fetched without a further event. The description below can only have
  // come from that second reply.
  send("EVT_EXCLUSIVEGIFT_PRECHECK", 1);
  EXPECT_TRUE(app->exclusiveGiftModel->getDisplay());
  EXPECT_EQ(app->exclusiveGiftModel->getExclusiveGiftConfig().desc, "专属礼包");
  EXPECT_TRUE(recorder.saw("NTF_EXCLUSIVEGIFT_UPDATE"));
  EXPECT_FALSE(recorder.saw("NTF_EXCLUSIVEGIFT_CONFIG"));  // Mode 0.

  struct Case {
    const char* valid;
    const char* text;
    const char* event;
  };
  // Mode 1 asks for the notice that mode 0 leaves out. A claimable pack hands the button the event
  // to send; a claimed one hands it the text 已领取 and no event.
  for (const auto& [valid, text, event] :
       {Case{"true", "立即领取", "EVT_EXCLUSIVEGIFT_REWARD"}, Case{"false", "已领取", ""}}) {
    succeed(GiftConfig, std::string(R"("rewardvalid": )") + valid);
    send("EVT_EXCLUSIVEGIFT_CONFIG", 1);
    EXPECT_EQ(recorder.last("NTF_EXCLUSIVEGIFT_CONFIG")["text"].asString(), text);
    EXPECT_EQ(recorder.last("NTF_EXCLUSIVEGIFT_CONFIG")["event"].asString(), event);
  }
}

TEST_F(GiftControllersTest, AClaimedPackWritesItsTotalsAndShowsThePack) {
  succeed(GiftConfig, R"("rewardvalid": true, "props": [{"propid": 1010, "num": 3}])");
  send("EVT_EXCLUSIVEGIFT_CONFIG", 0);
  // Collecting has to start before the claim. The reference stays bound to the recorder's list,
  // which fills as notices arrive.
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  // Each prop carries a change and a total. Beans are prop 800: 1000 held, a change of 500, a
  // total of 1500. The models take the total, the reward notice takes the change.
  succeed(GiftReward, R"("props": [{"propid": 800, "propchg": 500, "propnum": 1500},
                                   {"propid": 1010, "propchg": 3, "propnum": 3},
                                   {"propid": 1009, "propchg": 3600, "propnum": 7200}])");
  send("EVT_EXCLUSIVEGIFT_REWARD");
  EXPECT_EQ(beans(), 1500u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 3);
  EXPECT_EQ(app->propsDataModel->getPropItemTimeByPropId(1009), 7200);  // A timed card counts its seconds.
  EXPECT_TRUE(recorder.saw("NTF_EXCLUSIVEGIFT_REWARD"));
  ASSERT_EQ(rewards.size(), 1u);  // What the claim changed.
  ASSERT_EQ(rewards[0].size(), 3u);
  // This is the change of 500, not the total of 1500 that was written to the user model.
  EXPECT_EQ(rewards[0][0].num, 500);
  EXPECT_EQ(rewards[0][1].num, 3);
}

// A positive code carries its reason in the failed notice, while -3 goes to the common error
// handling and raises no failed notice.
TEST_F(GiftControllersTest, PackFailuresEndTheRequestAndCarryTheReason) {
  struct Case {
    const char* path;
    const char* event;
  };
  for (const auto& [path, event] :
       {Case{GiftConfig, "EVT_EXCLUSIVEGIFT_CONFIG"}, Case{GiftReward, "EVT_EXCLUSIVEGIFT_REWARD"},
        Case{GiftCheck, "EVT_EXCLUSIVEGIFT_PRECHECK"}}) {
    SCOPED_TRACE(event);
    recorder.clear();
    fail(path, 3, "礼包已领完");
    send(event, 1);
    EXPECT_EQ(recorder.last("NTF_EXCLUSIVEGIFT_FAILED").asString(), "礼包已领完");
    // The check is the exception: its refusal raises the failed notice but no finish, so the
    // expected value depends on the path.
    EXPECT_EQ(recorder.saw("NTF_EXCLUSIVEGIFT_FINISH"), path != GiftCheck);
    // Without this the failed notice of code 3 would still be on record and the check for -3 would
    // fail.
    recorder.clear();
    fail(path, -3);
    send(event, 1);
    EXPECT_FALSE(recorder.saw("NTF_EXCLUSIVEGIFT_FAILED"));
    EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  }
}

TEST_F(GiftControllersTest, TheSurpriseBoxShowsItsBeansChangeAndGoesAfterAClaim) {
  // The id is kept from this reply and sent back with the claim, and the description opens the
  // award text.
  succeed(SurpriseConfig, R"("id": "box7", "desc": "惊喜宝箱", "total": 3)");
  send("EVT_GAMESURPRISE_CONFIG");
  EXPECT_TRUE(recorder.saw("NTF_GAMESURPRISE_SHOW"));
  EXPECT_TRUE(app->gameSurpriseGiftModel->getGameSurpriseValid());

  succeed(SurpriseReward, R"("proplist": [{"propid": 800, "propchg": 5000, "propnum": 6000}])");
  // False declines the box, so no reward request may go out.
  send("EVT_GAMESURPRISE_REWARD", false);
  EXPECT_EQ(requestCount(SurpriseReward), 0);
  send("EVT_GAMESURPRISE_REWARD", true);
  EXPECT_EQ(sent(SurpriseReward, "id"), "box7");
  // The text joins the box's description with the change of 5000; the total of 6000 goes to the
  // user model instead.
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "惊喜宝箱获赠5000豆");
  EXPECT_EQ(beans(), 6000u);
  EXPECT_TRUE(recorder.saw("NTF_GAMESURPRISE_SUCC"));
  EXPECT_FALSE(app->gameSurpriseGiftModel->getGameSurpriseValid());

  // Here even the common error -3 is kept quiet: the box is hidden and no error is reported.
  fail(SurpriseConfig, -3);
  send("EVT_GAMESURPRISE_CONFIG");
  EXPECT_TRUE(recorder.saw("NTF_GAMESURPRISE_HIDE"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));

  app->onlineParams->setReview(true);
  send("EVT_GAMESURPRISE_CONFIG");
  // The two requests are the first one and the refused one; the event sent in review added none.
  EXPECT_EQ(requestCount(SurpriseConfig), 2);
}

TEST_F(GiftControllersTest, TheQuestionIsFetchedAtMostEveryTenSeconds) {
  succeed(Question, R"("rightid": 2, "title": "够级几人玩？", "choicelist": [{"id": 1, "title": "四人"},
                                                                        {"id": 2, "title": "六人"}])");
  send("EVT_QUESTION_INFO", 1);
  send("EVT_QUESTION_INFO", 1);
  EXPECT_EQ(requestCount(Question), 1);
  EXPECT_EQ(app->questionModel->getQuestionInfo().rightid, 2);
  EXPECT_TRUE(recorder.saw("NTF_QUESTION_REFRESH"));
  // Eleven seconds take the clock past the ten second limit, so the next event may fetch again.
  wait(11);
  send("EVT_QUESTION_INFO", 0);
  EXPECT_EQ(requestCount(Question), 2);
}

TEST_F(GiftControllersTest, AnAnswerNamesTheRightChoiceOrRefetchesTheQuestion) {
  succeed(Question, R"("rightid": 2, "choicelist": [{"id": 1, "title": "四人"}, {"id": 2, "title": "六人"}])");
  send("EVT_QUESTION_INFO", 1);
  const auto& rewards = recorder.collect<QVQUESTIONREWARDINFO>("NTF_QUESTION_AWARD_FINISH");
  succeed(Answer, R"("result": 0, "rewardlist": [{"propid": 800, "propchg": 200, "propnum": 1200}])");
  // Choice 2 is also the `rightid` of the question, so its title 六人 is what the award shows as its
  // tip.
  send("EVT_QUESTION_AWARD", 2);
  EXPECT_EQ(sent(Answer, "id"), "2");
  EXPECT_TRUE(app->questionModel->getAnswer());
  EXPECT_EQ(beans(), 1200u);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].tipText, "六人");
  EXPECT_EQ(rewards[0].buttonText, "我知道啦");
  EXPECT_EQ(rewards[0].rewards.at(0).num, 200);

  struct Case {
    int code;
    const char* reason;
    const char* shown;
  };
  // Code 5310 is told in a fixed text, code 6 in the words of the reply. Both fetch the question
  // again.
  for (const auto& [code, reason, shown] :
       {Case{5310, "", "该题被禾宝回收了，请重新答题"}, Case{6, "答题已结束", "答题已结束"}}) {
    SCOPED_TRACE(code);
    // The refetch obeys the ten second limit too. Without this wait it would be held back and the
    // count would not rise.
    wait(11);
    const int fetched = requestCount(Question);
    fail(Answer, code, reason);
    send("EVT_QUESTION_AWARD", 1);
    EXPECT_TRUE(shows(shown));
    EXPECT_EQ(requestCount(Question), fetched + 1);
    // Lets the toast fade, so that the next case cannot be satisfied by the text of this one.
    step(300);
  }
  // Still the single award of the right answer; the refusals added none.
  EXPECT_EQ(rewards.size(), 1u);
}

}  // namespace

/*
 * Checks how free beans are listed, claimed and credited, with the server's answers set by the
 * tests. Each test first sets the answer for a path, then sends the event that asks for it, and
 * reads the result from the models and the recorded events. An answer stays set until another
 * replaces it, so the order of these calls matters. Daily and comment rewards are added to the
 * beans, while the bankrupt share brings new totals.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/shop/BrokenModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Prop.h"
#include "records/Task.h"

namespace {

constexpr const char* List = "/freemoney/info";
constexpr const char* Share = "/freemoney/share";
constexpr const char* Charge = "/freemoney/purchase";
constexpr const char* GoodComment = "/freemoney/comment/purchase";
constexpr const char* BrokeOffer = "/share/bankrupt/cfg";
constexpr const char* BrokeReward = "/share/bankrupt/reward";
constexpr const char* BrokenCharge = "/firstcharge/bankrupt/check";

class FreeMoneyControllerTest : public ControllerFixture {
 protected:
  // Every total below starts from these 1000 beans.
  FreeMoneyControllerTest() { app->userModel->updateMyQdou(1000); }
  static uint64_t beans() { return app->userModel->getMyGameInfo().money; }
  static int status(int id) { return app->freeMoneyModel->getFreeMoneyDataById(id).status; }
};

TEST_F(FreeMoneyControllerTest, TheListIsShownForTheKindThatAskedOrForTheWelfarePage) {
  // Collecting starts before the event is sent, and the reference shows what has arrived by the
  // time it is read.
  const auto& shown = recorder.collect<QVTASKDATA>("NTF_SHOW_TASK");
  succeed(List, R"("frees": [{"id": 1005, "status": 0, "money": 500}, {"id": 1006, "status": 1, "money": 800}])");
  send("NTF_GET_FREE_MONEY");
  EXPECT_EQ(status(1006), 1);
  EXPECT_TRUE(recorder.saw("NTF_GET_FREE_MONEY_INFO_BEGIN"));
  EXPECT_EQ(recorder.last("NTF_TASK_FINISH").asInt(), QVTASKDATA::kFreeMoney);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].value.asInt(), 1);

  recorder.clear();
  // Empties the list, so the status found below can only come from the silent request, which gets
  // the same answer again.
  app->freeMoneyModel->reset();
  send("NTF_GET_FREEMONEY_SILENT");
  EXPECT_EQ(status(1006), 1);
  EXPECT_FALSE(recorder.saw("NTF_GET_FREE_MONEY_INFO_BEGIN"));
  EXPECT_FALSE(recorder.saw("NTF_SHOW_TASK"));
}

TEST_F(FreeMoneyControllerTest, TheDailyRewardsCreditTheBeansAndMarkTheOfferTaken) {
  succeed(List, R"("frees": [{"id": 1005, "status": 0}, {"id": 1006, "status": 0}])");
  send("NTF_GET_FREEMONEY_SILENT");

  succeed(Charge, R"("money": 800)");
  send("NTF_GET_CHARGEREWARD_MONEY");
  // 1000 and the 800 of the answer; the share below brings it to 2300.
  EXPECT_EQ(beans(), 1800u);
  EXPECT_EQ(status(1006), 1);
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "今日首次充值获赠800豆");

  succeed(Share, R"("money": 500)");
  // This event claims the share reward too, and is the one request counted at the end.
  send("NTF_GET_SHAREREWARD_EXIT", true);
  EXPECT_EQ(beans(), 2300u);
  EXPECT_EQ(status(1005), 1);
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "今日首次分享获赠500豆");
  EXPECT_TRUE(recorder.saw("NTF_GET_SHARE_MONEY_INFO_FINISH"));

  send("NTF_GET_SHAREREWARD_MONEY", true);  // Taken today already.
  send("NTF_GET_SHAREREWARD_MONEY", false);
  send("NTF_GET_SHAREREWARD_MONEY");
  EXPECT_EQ(requestCount(Share), 1);
}

TEST_F(FreeMoneyControllerTest, RefusalsFireTheirFailureWithTheServersText) {
  // One kind of request: its path, the event that asks, the event that reports a refusal, and what
  // the asking event carries.
  struct Case {
    const char* path;
    const char* event;
    const char* failed;
    engine::Payload payload;
  };
  const Case cases[] = {{List, "NTF_GET_FREE_MONEY", "NTF_GET_FREE_MONEY_INFO_FAILED", {}},
                        {Charge, "NTF_GET_CHARGEREWARD_MONEY", "NTF_GET_CHARGE_MONEY_INFO_FAILED", {}},
                        {Share, "NTF_GET_SHAREREWARD_MONEY", "NTF_GET_SHARE_MONEY_INFO_FAILED", true}};
  for (const auto& [path, event, failed, payload] : cases) {
    SCOPED_TRACE(event);
    recorder.clear();
    // A code such as 8 is the server's refusal, and reaches the kind's own failure event with its
    // code and text.
    fail(path, 8, "今日已领取");
    send(event, payload);
    EXPECT_EQ(recorder.last(failed)["code"].asInt(), 8);
    EXPECT_EQ(recorder.last(failed)["message"].asString(), "今日已领取");

    recorder.clear();
    // The code -3 goes to the common error event instead, and the kind's own failure must stay
    // silent.
    fail(path, -3);
    send(event, payload);
    EXPECT_FALSE(recorder.saw(failed));
    EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  }
  // Six failed requests, two for each kind, and none may credit anything.
  EXPECT_EQ(beans(), 1000u);
}

TEST_F(FreeMoneyControllerTest, AGoodCommentIsRewardedOnceThreeSecondsAfterTheLastAsk) {
  succeed(GoodComment, R"("money": 200)");
  send("NTF_GET_GOODCOMMON_MONEY");
  wait(2);
  // Starts the three seconds over. At 4 seconds only 2 have passed since this ask, so nothing is
  // sent, though the first ask alone would have been due at 3. At 5.5 seconds the single request
  // has gone out.
  send("NTF_GET_GOODCOMMON_MONEY");
  wait(2);
  settleHttp();
  EXPECT_EQ(requestCount(GoodComment), 0);
  wait(1.5f);
  settleHttp();
  EXPECT_EQ(requestCount(GoodComment), 1);
  EXPECT_EQ(beans(), 1200u);
  EXPECT_EQ(recorder.last("NTF_GET_GOODCOMMON_FINISH").asInt(), 200);
  EXPECT_EQ(requestCount(List), 1);  // The page is read again.

  fail(GoodComment, 4, "已评价");
  send("NTF_GET_GOODCOMMON_MONEY");
  // The wait starts afresh for each new ask, so the refusal too comes only after three seconds.
  wait(3.5f);
  settleHttp();
  EXPECT_EQ(recorder.last("NTF_GET_GOODCOMMON_FAILED")["message"].asString(), "已评价");
}

TEST_F(FreeMoneyControllerTest, TheBankruptShareSetsTheTotalsAndNamesTheBeansGiven) {
  const auto& offers = recorder.collect<std::vector<QVPROPCOSTINFO>>("NTF_BROKEN_INVITE");
  succeed(BrokeOffer, R"("proplist": [{"propid": 800, "propchg": 3000, "propnum": 0}])");
  send("EVT_BROKEN_INVITE");
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0][0].changenum, 3000);

  // Here propchg is what was given and propnum the total afterwards. The beans, prop 800,
  // therefore become 3050 and not 1000 + 3000 = 4000, while the award text names the 3000.
  succeed(BrokeReward, R"("proplist": [{"propid": 800, "propchg": 3000, "propnum": 3050},
                                       {"propid": 1010, "propchg": 1, "propnum": 4}])");
  // With false no request is made, so the count is checked before true is sent.
  send("EVT_FREEMONEY_BROKE_REWARD", false);
  EXPECT_EQ(requestCount(BrokeReward), 0);
  send("EVT_FREEMONEY_BROKE_REWARD", true);
  EXPECT_EQ(beans(), 3050u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 4);
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "分享获赠3000豆");
  EXPECT_TRUE(recorder.saw("EVT_FREEMONEYBROKEREWARD_FINISH"));

  // Changes at the end of their type, as a spoilt answer may bring them, stop there.
  succeed(BrokeReward, R"("proplist": [{"propid": 800, "propchg": 9223372036854775807, "propnum": 1},
                                       {"propid": 800, "propchg": 9223372036854775807, "propnum": 1}])");
  send("EVT_FREEMONEY_BROKE_REWARD", true);
  // Both changes are the largest signed 64-bit number. Their sum would overflow, so it is held at
  // that limit.
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "分享获赠9223372036854775807豆");

  fail(BrokeReward, 9, "分享次数已满");
  send("EVT_FREEMONEY_BROKE_REWARD", true);
  EXPECT_TRUE(shows("分享次数已满"));
}

TEST_F(FreeMoneyControllerTest, TheBankruptFirstChargeOfferIsStored) {
  succeed(BrokenCharge, R"("starttime": "2026-12-28", "popup": 1, "presentnum": 2000)");
  send("NTF_GET_BROKEN_CHARGE_INFO");
  EXPECT_EQ(app->brokenModel->getBrokenChargeInfo().presentnum, 2000);
  EXPECT_TRUE(recorder.saw("EVT_GET_BROKEN_CHARGE_FINISH"));

  // Unlike the daily rewards, this request reports -3 through its own failure event and leaves the
  // common error silent.
  fail(BrokenCharge, -3);
  send("NTF_GET_BROKEN_CHARGE_INFO");
  EXPECT_TRUE(recorder.saw("EVT_GET_BROKEN_CHARGE_FAILED"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
}

}  // namespace

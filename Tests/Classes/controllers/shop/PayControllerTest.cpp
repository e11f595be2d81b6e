/*
 * Sends payment events into the app and checks what the recorder caught, what the remote model
 * holds and which requests reached the web server. The answer is set with succeed or fail before
 * the event goes out, since the event triggers the request. Request counts run on within a test,
 * so a loop compares them with an earlier reading.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Goods.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"

namespace {

constexpr const char* FirstCharge = "/firstcharge/check";
constexpr const char* ShopInfo = "/version/config";
constexpr int Open = 1;     // The player may still have the first charge's extra.
constexpr int Granted = 3;  // It was granted.

using PayControllerTest = ControllerFixture;

TEST_F(PayControllerTest, ADeliveryThanksThePlayerAndRefreshesWhatItMayHaveChanged) {
  struct Case {
    bool magicBeanTime;
    int firstChargeStatus;
  };
  // The two refreshes are independent: {false, Open} expects a new check but no bean update,
  // {true, Granted} a bean update but no check.
  const Case cases[] = {{false, 0}, {true, 0}, {false, Open}, {true, Granted}};
  for (const auto& [magicBeanTime, firstChargeStatus] : cases) {
    SCOPED_TRACE(testing::Message() << "magic bean " << magicBeanTime << " first charge " << firstChargeStatus);
    recorder.clear();
    app->magicBeanModel->setMagicBeanTime(magicBeanTime ? 60 : 0);
    app->remoteModel->setFirstChargeStatus(firstChargeStatus);
    const int checks = requestCount(FirstCharge);
    // Status 2 is neither Open nor Granted. A granted one would be announced through
    // EVT_SHOW_AWARD_ACTION too, and the count of one below would fail.
    succeed(FirstCharge, R"("status": 2)");
    send("NTF_DELIVER_SUCCESS");
    EXPECT_EQ(recorder.count("EVT_SHOW_AWARD_ACTION"), 1);
    EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "您的充值已经到账，感谢购买。");
    EXPECT_TRUE(recorder.saw("EVT_UPDATE_USER"));
    EXPECT_EQ(recorder.saw("NTF_UPDATE_MAGICBEAN_INFO"), magicBeanTime);
    EXPECT_EQ(requestCount(FirstCharge) - checks, firstChargeStatus == Open ? 1 : 0);
  }
}

TEST_F(PayControllerTest, TheFirstChargeStatusIsStoredAndItsExtraRewardAnnounced) {
  struct Case {
    int code;
    int status;
    int stored;
    bool announced;
  };
  const Case cases[] = {{0, 1, 1, false}, {0, Granted, Granted, true}, {5, Granted, 0, false}, {-3, Granted, 0, false}};
  for (const auto& [code, status, stored, announced] : cases) {
    SCOPED_TRACE(testing::Message() << "code " << code << " status " << status);
    recorder.clear();
    // Without this reset, the Granted stored by the second row would still be there when the
    // refused rows expect 0.
    app->remoteModel->setFirstChargeStatus(0);
    // Even the rows with code 0 carry the refusal text, so the code alone decides whether the
    // status is stored.
    fail(FirstCharge, code, "不行", R"("status": )" + std::to_string(status));
    send("EVT_CHECK_FIRSTCHARGE", 1);
    EXPECT_EQ(app->remoteModel->hasFirstChargeChance(), stored == Open);
    EXPECT_EQ(app->remoteModel->hasFirstChargeReward(), stored == Granted);
    EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), announced ? "恭喜获得首充额外奖励。" : "");
    EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));  // An unseen check reports nothing.
    EXPECT_FALSE(shows("不行"));
  }
}

// While a queued request is held, the check at 0 is answered, and the one at 1 waits its turn.
TEST_F(PayControllerTest, TheCheckAtZeroPassesTheQueueAndTheOneAtOneWaits) {
  succeed(FirstCharge, R"("status": 3)");
  server.hold(ShopInfo);
  dispatch("NTF_GET_SHOP_INFO");
  ASSERT_TRUE(server.waitForRequests(1));
  // Sent first, so that an answer to the 0 below proves that it overtook this one.
  dispatch("EVT_CHECK_FIRSTCHARGE", 1);
  dispatch("EVT_CHECK_FIRSTCHARGE", 0);
  ASSERT_TRUE(finishHttpRequestsUntil([] { return app->remoteModel->hasFirstChargeReward(); }));
  EXPECT_EQ(requestCount(FirstCharge), 1);
  server.release(ShopInfo);
  settleHttp();
  EXPECT_EQ(requestCount(FirstCharge), 2);
}

TEST_F(PayControllerTest, ThePaymentIsHandedToThePlatform) {
  fail("/deveza/getorder/v4", 1);
  send("EVT_PAY_IMMEDIATE", engine::ValueMap{{"goodsname", GOODS_COINS_30}, {"payscene", "maingame_shop"}});
  // The goods name is only a key: the order carries the product id from the goods table.
  EXPECT_EQ(sent("/deveza/getorder/v4", "productid"), config::goods[GOODS_COINS_30].productId);
  EXPECT_TRUE(shows("生成订单失败，请稍后再试。"));

  send("EVT_CHECK_DELIVER");
  EXPECT_EQ(requestCount("/purchase/deliver"), 1);
}

}  // namespace

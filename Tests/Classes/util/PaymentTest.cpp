/*
 * Runs purchases from order to delivery against a local server and a recorded Android layer.
 * Payment is the entry point for the game's own calls, while the platform flow is used directly
 * where a test picks the pay method. Progress is judged by the paths requested, the SDK methods
 * called, the waiting screen and the notifications, with the clock moved on by hand between steps.
 */
#include "util/payment/Payment.h"

#include <algorithm>

#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/ViewFixture.h"
#include "config/Settings.h"
#include "models/user/UserModel.h"
#include "records/EventInfo.h"
#include "ui/overlays/WaitingLayer.h"
#include "util/payment/PaymentPlatformAndroid.h"

using testing::ElementsAre;

namespace {

constexpr const char* Deliver = "/purchase/deliver";

class Purchase : public ViewFixture {
 protected:
  // The server address and its answers are in place before the logic starts, so that no request
  // can go out without them. Paths without an answer of their own get the successful order reply.
  Purchase() {
    settings::set("server_host", server.url());
    server.replyToOthers(R"({"code":0,"purchasetoken":"token"})");
    server.reply(Deliver, R"({"code":0,"orders":[{"status":1},{"status":5}]})");
    startLogic();
  }

  // Requests under way finish first, so that timers started by their answers run during the wait.
  // The second settling finishes the requests that those timers sent.
  void pass(float seconds) {
    settleHttp();
    wait(seconds);
    settleHttp();
  }

  int sdkCalls(const std::string& method) const {
    return static_cast<int>(std::ranges::count(android.calls(), method, &desktop::AndroidLayer::Call::method));
  }
  static bool waiting() { return WaitingLayer::sharedInstance()->isWaiting(); }

  LoopbackHttpServer server;
  Payment& payment = *Payment::getInstance();
  PaymentPlatformAndroid& flow = *PaymentPlatformAndroid::getInstance();
};

}  // namespace

TEST_F(Purchase, WithDevezaIsOrderedPaidVerifiedAndDelivered) {
  payment.pay(GOODS_BEANS_10);
  EXPECT_TRUE(waiting());
  pass(1);
  EXPECT_FALSE(waiting());
  EXPECT_EQ(sdkCalls("doSdkDeliver"), 1);
  // The success is still absent 30 seconds after paying and present by 32, so the two checks
  // enclose the delayed delivery check.
  pass(29);
  EXPECT_FALSE(recorder.saw("NTF_DELIVER_SUCCESS"));
  pass(2);
  EXPECT_TRUE(recorder.saw("NTF_DELIVER_SUCCESS"));
  // What the delivery refreshes afterwards may follow, and may not have arrived yet.
  auto paths = server.paths();
  // Cuts the list to three at most. A shorter list keeps its length and then fails the comparison
  // below.
  paths.resize(std::min<size_t>(paths.size(), 3));
  EXPECT_THAT(paths, ElementsAre("/deveza/getorder/v4", "/deveza/pay/callback/v2", Deliver));
  EXPECT_EQ(server.requests().front().parameter("productid"), "pelvora_dou10");
}

TEST_F(Purchase, WithEveryOtherMethodEndsInADeliveryCheck) {
  for (const PayType method : {PayType::Alipay, PayType::WeChat, PayType::QQWallet, PayType::Lepay}) {
    // Clearing the recorder makes the count of 1 apply to this method alone.
    recorder.clear();
    flow.startPay(GOODS_COINS_10, "shop", method);
    pass(31);
    EXPECT_EQ(recorder.count("NTF_DELIVER_SUCCESS"), 1) << static_cast<int>(method);
  }
  // Four methods but three calls: one of them does not go through doSdkPay.
  EXPECT_EQ(sdkCalls("doSdkPay"), 3);
}

TEST_F(Purchase, ThatCannotBeOrderedSaysSoAndFreesTheScreen) {
  server.replyToOthers(R"({"code":3})");
  // Covers an order the server turns down and a method number outside the listed ones. Both must
  // end in the same message, with the waiting screen gone and the SDK not called.
  for (const PayType method : {PayType::Alipay, PayType{99}}) {
    flow.startPay(GOODS_BEANS_5, "shop", method);
    pass(1);
    EXPECT_TRUE(shows("生成订单失败，请稍后再试。"));
    EXPECT_FALSE(waiting());
    wait(5);
  }
  EXPECT_EQ(sdkCalls("doSdkPay"), 0);
}

TEST_F(Purchase, ACheckDuringACheckIsRepeatedOnceLater) {
  // Only the first check gets status 3, which brings no success. Later ones fall back to the
  // fixture's answer with statuses 1 and 5.
  server.replyOnce(Deliver, R"({"code":0,"orders":[{"status":3}]})");
  flow.deliver();
  // These two calls arrive while the first check is under way. They merge into one repeat, between
  // 14 and 16 seconds later, so two deliveries are requested in total.
  payment.check();
  payment.check();
  pass(14);
  EXPECT_FALSE(recorder.saw("NTF_DELIVER_SUCCESS"));
  pass(2);
  EXPECT_TRUE(recorder.saw("NTF_DELIVER_SUCCESS"));
  pass(60);
  // Only the deliveries count here: what the arrival refreshes is the pay controller's business.
  EXPECT_EQ(std::ranges::count(server.paths(), std::string(Deliver)), 2);
}

TEST_F(Purchase, AsksAnUnverifiedPlayerForTheirNameFirst) {
  enum RealNameLevel { Optional = 2, RequiredOnPay = 3 };
  // A reference to the collected list, taken before paying, so it grows as the events arrive.
  const auto& asked = recorder.collect<QVEVENTINFO>("NTF_REALNAME");
  for (const int level : {Optional, RequiredOnPay}) {
    app->userModel->setRealNameLevel(level);
    payment.pay(GOODS_BEANS_20, "table");
  }
  pass(1);
  EXPECT_THAT(server.paths(), ElementsAre());
  ASSERT_EQ(asked.size(), 2u);
  // At the optional level the request carries the event and values with which the payment can go
  // on; at the required level the name is empty.
  EXPECT_EQ(asked[0].name, "EVT_PAY_IMMEDIATE");
  EXPECT_EQ(asked[0].values, (engine::ValueMap{{"goodsname", 2}, {"payscene", "table"}}));
  EXPECT_EQ(asked[1].name, "");
}

#include <gmock/gmock.h>

#include "Engine/core/ValueFormats.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

struct PaymentRoutesTest : WebServerFixture {
  std::string alipayOrder(const std::string& product) {
    return post("/alipay/app/getorder", {{"productid", product}, {"scene", "maingame_shop"}})["orderinfo"].asString();
  }
  int paid(const std::string& token) { return codeOf("/pretend/sdk/paid", {{"token", token}}); }
  size_t delivered() { return post("/purchase/deliver")["orders"].asList().size(); }
};

// However often a payment is reported, the order credits once and is delivered once; the first purchase brings 20000
// beans more, a later one does not.
TEST_F(PaymentRoutesTest, AnOrderCreditsOnceAndIsDeliveredOnce) {
  Account& player = logInAsGuest();
  const int64_t before = player.beans;
  const std::string first = alipayOrder("pelvora_dou10");
  EXPECT_EQ(delivered(), 0U);
  EXPECT_EQ(player.beans, before);  // Unpaid.
  EXPECT_EQ(paid(first), 0);
  EXPECT_EQ(paid(first), 0);
  EXPECT_EQ(player.beans, before + 100000 + 20000);
  const Value orders = post("/purchase/deliver")["orders"];
  ASSERT_EQ(orders.asList().size(), 1U);
  EXPECT_EQ(orders.asList().front()["status"].asInt(), 5);
  EXPECT_EQ(delivered(), 0U);

  EXPECT_EQ(paid(alipayOrder("pelvora_coin30")), 0);
  EXPECT_EQ(player.beans, before + 120000);
  EXPECT_EQ(player.coins, 2000 + 3000);
}

TEST_F(PaymentRoutesTest, OnlyAnOrderOfThisPlayerIsPaid) {
  logInAsGuest();
  const std::string mine = alipayOrder("pelvora_dou5");
  EXPECT_NE(codeOf("/alipay/app/getorder", {{"productid", "pelvora_gold"}}), 0);
  EXPECT_NE(paid(""), 0);
  EXPECT_NE(paid("guessed"), 0);

  // Someone else reports it through Deveza's callback.
  cookie.clear();
  post("/guestlogin/v2", {{"deviceid", "another"}});
  const std::string data = engine::toJson(engine::ValueMap{{"developerPayload", mine}, {"purchaseToken", "p"}});
  EXPECT_NE(codeOf("/deveza/pay/callback/v2", {{"data", data}}), 0);
  EXPECT_EQ(delivered(), 0U);
}

// A payment reported while the game was away is still there to deliver, also after the server restarts.
TEST_F(PaymentRoutesTest, APaidOrderWaitsForItsDelivery) {
  logInAsGuest();
  const std::string data = engine::toJson(engine::ValueMap{
      {"developerPayload", post("/deveza/getorder/v4", {{"productid", "pelvora_dou5"}})["developerpayload"].asString()},
      {"purchaseToken", "p"}});
  EXPECT_EQ(post("/deveza/pay/callback/v2", {{"data", data}})["purchasetoken"].asString(), "p");
  restart();
  logInAsGuest();
  EXPECT_EQ(delivered(), 1U);
}

}  // namespace
}  // namespace server

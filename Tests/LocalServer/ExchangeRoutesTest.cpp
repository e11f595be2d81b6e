#include <gmock/gmock.h>

#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

using ExchangeRoutesTest = WebServerFixture;

Value goodsOfType(const Value& list, int type, bool unlimited) {
  for (const Value& goods : list["ticketcfg"].asList()) {
    if (goods["goodstype"].asInt() == type && goods["unlimited"].asBool() == unlimited &&
        (unlimited || goods["countleft"].asInt() > 0)) {
      return goods;
    }
  }
  return {};
}

TEST_F(ExchangeRoutesTest, TheListHasEveryKindOfGoodsWithItsStock) {
  logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  EXPECT_GT(list["ver"].asInt(), 0);
  bool soldOut = false;
  for (const Value& goods : list["ticketcfg"].asList()) {
    soldOut |= !goods["unlimited"].asBool() && goods["countleft"].asInt() == 0;
  }
  EXPECT_TRUE(soldOut);
  for (const int type : {1, 2, 3}) EXPECT_FALSE(goodsOfType(list, type, false).isNull()) << type;
  EXPECT_FALSE(goodsOfType(list, 1, true).isNull());
}

// The server charges from its own price and stock; a refusal takes nothing.
TEST_F(ExchangeRoutesTest, AnExchangeChargesPaysStoresTheOrderAndLowersTheStock) {
  Account& player = logInAsGuest();
  const uint64_t id = player.id;
  const Value list = post("/exchangecenter/ticket/cfg");
  const std::string ver = list["ver"].asString();
  const Value goods = goodsOfType(list, 1, false);
  const std::string goodsId = goods["goodsid"].asString();
  const int cost = goods["costamount"].asInt();
  const int paid = goods["iconid"].asInt();

  player.prop(prop::ExchangeTicket) = cost - 1;
  EXPECT_NE(codeOf("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", ver}}), 0);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), cost - 1);
  player.prop(prop::ExchangeTicket) = cost + 1;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", "0"}}), 1508);
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", "none"}, {"ver", ver}}), 1505);

  const Value done = post("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", ver}, {"costamount", "0"}});
  ASSERT_EQ(done["code"].asInt(), 0) << done["reason"].asString();
  EXPECT_EQ(done["status"].asInt(), 4);
  EXPECT_EQ(done["goodsname"], goods["goodsname"]);
  ASSERT_EQ(done["proplist"].asList().size(), 2U);
  EXPECT_EQ(done["proplist"].asList()[0]["propnum"].asInt(), 1);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 1);
  const int64_t held = player.prop(paid);
  EXPECT_GT(held, 0);

  world->accounts.flush();
  restart();
  Account& saved = *world->accounts.find(id);
  EXPECT_EQ(saved.prop(prop::ExchangeTicket), 1);
  EXPECT_EQ(saved.prop(paid), held);
  const Value after = goodsOfType(post("/exchangecenter/ticket/cfg"), 1, false);
  EXPECT_EQ(after["countleft"].asInt(), goods["countleft"].asInt() - 1);
  const Value detail = post("/exchangecenter/detail", {{"orderid", done["orderid"].asString()}});
  EXPECT_EQ(detail["code"].asInt(), 0);
  EXPECT_EQ(detail["status"].asInt(), 4);
  EXPECT_EQ(detail["costamount"].asInt(), cost);
  EXPECT_NE(codeOf("/exchangecenter/detail", {{"orderid", "someone-else"}}), 0);
}

TEST_F(ExchangeRoutesTest, GoodsNeedingDetailsRefuseAGuestAndWaitWithAPage) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  const httplib::Params commit{{"goodsid", goodsOfType(list, 2, false)["goodsid"].asString()},
                               {"ver", list["ver"].asString()}};
  player.prop(prop::ExchangeTicket) = 10000;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", commit), 1502);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 10000);

  player.name = "registered";
  const Value done = post("/exchangecenter/ticket/commit", commit);
  ASSERT_EQ(done["code"].asInt(), 0);
  EXPECT_EQ(done["status"].asInt(), 2);
  EXPECT_THAT(done["url"].asString(), testing::StartsWith("http://"));

  const Value scroll = post("/ticket/fee/record");
  ASSERT_FALSE(scroll["records"].asList().empty());
  const Value latest = scroll["records"].asList()[0];
  EXPECT_EQ(latest["userid"].asInt64(), static_cast<int64_t>(player.id));
  EXPECT_EQ(latest["nick"].asString(), player.nick);
  EXPECT_FALSE(latest["vipinfo"].isNull());
}

TEST_F(ExchangeRoutesTest, ASoldOutGoodIsRefused) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  std::string soldOut;
  for (const Value& goods : list["ticketcfg"].asList()) {
    if (!goods["unlimited"].asBool() && goods["countleft"].asInt() == 0) soldOut = goods["goodsid"].asString();
  }
  player.prop(prop::ExchangeTicket) = 10000;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", soldOut}, {"ver", list["ver"].asString()}}), 1504);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 10000);
}

}  // namespace
}  // namespace server

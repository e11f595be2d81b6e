/*
 * Drives the exchange centre's routes over HTTP as a logged-in guest and checks both the replies
 * and the server's own Account, which the tests reach directly through the fixture's world. A test
 * usually fetches a goods list, takes a goodsid and the list's ver from it, and commits the two
 * together, since a commit with another ver is refused. Balances are set straight on the account
 * beforehand, so a test decides exactly whether a purchase can be afforded. The orders that
 * commits leave behind are then read back through the detail, record and recommit routes.
 * Redemption codes follow a similar path, with a precheck whose authcode the commit must carry.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "Engine/core/Clock.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

using ExchangeRoutesTest = WebServerFixture;

// Gives the first goods of the type that can be bought now, or a null Value when there is none,
// which callers can test with isNull().
Value goodsOfType(const Value& list, int type, bool unlimited) {
  for (const Value& goods : list["ticketcfg"].asList()) {
    // Stock counts for limited goods alone: a limited one with countleft 0 is passed over, while
    // an unlimited one matches whatever its countleft says.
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
  // Sold-out goods must stay in the list with a countleft of 0 and not drop out of it;
  // ASoldOutGoodIsRefused needs one to try.
  bool soldOut = false;
  for (const Value& goods : list["ticketcfg"].asList()) {
    soldOut |= !goods["unlimited"].asBool() && goods["countleft"].asInt() == 0;
  }
  EXPECT_TRUE(soldOut);
  // Since goodsOfType skips empty stock, this asks for a limited good of each type with something
  // left, which the later tests buy.
  for (const int type : {1, 2, 3}) EXPECT_FALSE(goodsOfType(list, type, false).isNull()) << type;
  EXPECT_FALSE(goodsOfType(list, 1, true).isNull());
}

// Goods whose number is another picture among the client's own name one of the server's, and it is served.
TEST_F(ExchangeRoutesTest, GoodsNamingAPictureOfTheServersFindItThere) {
  logInAsGuest();
  int named = 0;
  for (const char* path : {"/exchangecenter/ticket/cfg", "/exchangecenter/money/cfg"}) {
    const Value list = post(path);
    // The two routes put their goods under different keys, so the key present in the reply decides
    // which list is walked.
    for (const Value& goods : list[list.asMap().contains("ticketcfg") ? "ticketcfg" : "moneycfg"].asList()) {
      if (goods["icontype"].asInt() == 0) continue;
      ++named;
      const std::string url = goods["iconurl"].asString();
      // rfind from position 0 can match at the very start and nowhere else, so it works as a
      // "starts with". It is an ASSERT because the next line cuts that prefix off to get the path.
      ASSERT_EQ(url.rfind(world->webAddress, 0), 0U) << url;
      const auto picture = httplib::Client(world->webAddress).Get(url.substr(world->webAddress.size()));
      ASSERT_TRUE(picture) << url;
      EXPECT_EQ(picture->status, 200) << url;
      // A PNG file opens with the byte 0x89 and then the letters, hence the offset of 1.
      EXPECT_EQ(picture->body.substr(1, 3), "PNG") << url;
    }
  }
  // Without the count, the test would pass if no goods named a picture at all. It spans both
  // lists, so it changes whenever goods with such a picture are added or removed.
  EXPECT_EQ(named, 3);
}

// The server charges from its own price and stock; a refusal takes nothing.
TEST_F(ExchangeRoutesTest, AnExchangeChargesPaysStoresTheOrderAndLowersTheStock) {
  Account& player = logInAsGuest();
  // The id outlives the restart below, after which the account is looked up afresh instead of
  // through this reference.
  const uint64_t id = player.id;
  const Value list = post("/exchangecenter/ticket/cfg");
  const std::string ver = list["ver"].asString();
  const Value goods = goodsOfType(list, 1, false);
  const std::string goodsId = goods["goodsid"].asString();
  const int cost = goods["costamount"].asInt();
  const int paid = goods["iconid"].asInt();

  // One ticket short is the nearest refusal to the price, and the balance must come out of it
  // untouched.
  player.prop(prop::ExchangeTicket) = cost - 1;
  EXPECT_NE(codeOf("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", ver}}), 0);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), cost - 1);
  // One ticket more than the price, so that a correct charge leaves exactly 1. The two refusals
  // that follow are covered by the same check: had either taken anything, 1 would not be left.
  player.prop(prop::ExchangeTicket) = cost + 1;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", "0"}}), 1508);
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", "none"}, {"ver", ver}}), 1505);

  // The costamount of 0 is a price claimed by the client. The balance of 1 afterwards shows that
  // the full cost was charged all the same.
  const Value done = post("/exchangecenter/ticket/commit", {{"goodsid", goodsId}, {"ver", ver}, {"costamount", "0"}});
  ASSERT_EQ(done["code"].asInt(), 0) << done["reason"].asString();
  EXPECT_EQ(done["status"].asInt(), 4);
  EXPECT_EQ(done["goodsname"], goods["goodsname"]);
  ASSERT_EQ(done["proplist"].asList().size(), 2U);
  // The first entry of proplist carries the new ticket balance, not the amount spent: cost + 1
  // less cost is 1.
  EXPECT_EQ(done["proplist"].asList()[0]["propnum"].asInt(), 1);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 1);
  const int64_t held = player.prop(paid);
  EXPECT_GT(held, 0);

  // The accounts are flushed before the restart, so that the balance, the paid props, the stock
  // and the order can be checked as the restarted server has them.
  world->accounts.flush();
  restart();
  Account& saved = *world->accounts.find(id);
  EXPECT_EQ(saved.prop(prop::ExchangeTicket), 1);
  EXPECT_EQ(saved.prop(paid), held);
  // The comparison relies on the helper picking the same goods again, so they need a stock of at
  // least 2 at the start. With 1 they would now be at 0 and be skipped in favour of others.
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
  // Far more tickets than needed, so the refusal comes from being a guest and not from the price.
  player.prop(prop::ExchangeTicket) = 10000;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", commit), 1502);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 10000);

  // A password hash is what turns the guest into a full account here. Its text does not matter, as
  // no password is checked in this test. The very same commit then goes through.
  player.passwordHash = "a hash";
  const Value done = post("/exchangecenter/ticket/commit", commit);
  ASSERT_EQ(done["code"].asInt(), 0);
  // Status 2 comes with a page to visit, where goods of type 1 answer 4 at once.
  EXPECT_EQ(done["status"].asInt(), 2);
  EXPECT_THAT(done["url"].asString(), testing::StartsWith("http://"));

  const Value scroll = post("/ticket/fee/record");
  ASSERT_FALSE(scroll["records"].asList().empty());
  // The newest exchange stands first, so the entry at index 0 must be the one just made.
  const Value latest = scroll["records"].asList()[0];
  EXPECT_EQ(latest["userid"].asInt64(), static_cast<int64_t>(player.id));
  EXPECT_EQ(latest["nick"].asString(), player.nick);
  EXPECT_FALSE(latest["vipinfo"].isNull());
}

TEST_F(ExchangeRoutesTest, ASoldOutGoodIsRefused) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  std::string soldOut;
  // goodsOfType cannot find these goods, as it leaves out limited ones without stock, so the list
  // is searched here.
  for (const Value& goods : list["ticketcfg"].asList()) {
    if (!goods["unlimited"].asBool() && goods["countleft"].asInt() == 0) soldOut = goods["goodsid"].asString();
  }
  player.prop(prop::ExchangeTicket) = 10000;
  EXPECT_EQ(codeOf("/exchangecenter/ticket/commit", {{"goodsid", soldOut}, {"ver", list["ver"].asString()}}), 1504);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), 10000);
}

// Finds the first bean goods in stock on one side of a price of 100000; exactly 100000 counts as
// not above. Unlike goodsOfType it asks for a countleft above 0 even of unlimited goods.
Value beanGoods(const Value& list, bool above) {
  for (const Value& goods : list["moneycfg"].asList()) {
    if ((goods["costamount"].asInt() > 100000) == above && goods["countleft"].asInt() > 0) return goods;
  }
  return {};
}

// Bean goods charge beans and pay their props; too few beans take nothing; every kind the tab needs is there.
TEST_F(ExchangeRoutesTest, BeanGoodsChargeBeansAndPayAtOnce) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/money/cfg");
  bool soldOut = false;
  bool unlimited = false;
  for (const Value& goods : list["moneycfg"].asList()) {
    EXPECT_EQ(goods["costtype"].asInt(), 2);
    soldOut |= !goods["unlimited"].asBool() && goods["countleft"].asInt() == 0;
    unlimited |= goods["unlimited"].asBool();
  }
  EXPECT_TRUE(soldOut && unlimited);
  // The dear goods need to be present but are not bought; the purchase below uses the cheaper
  // side.
  ASSERT_FALSE(beanGoods(list, true).isNull());
  const Value goods = beanGoods(list, false);
  const httplib::Params commit{{"goodsid", goods["goodsid"].asString()}, {"ver", list["ver"].asString()}};
  const int cost = goods["costamount"].asInt();
  const int paid = goods["iconid"].asInt();

  player.beans = cost - 1;
  EXPECT_EQ(codeOf("/exchangecenter/money/commit", commit), 1507);
  EXPECT_EQ(player.beans, cost - 1);
  // The account is still one bean short here, yet the answer is 1508 and not 1507: an outdated
  // list is reported before a lack of beans.
  EXPECT_EQ(codeOf("/exchangecenter/money/commit", {{"goodsid", goods["goodsid"].asString()}, {"ver", "9"}}), 1508);

  player.beans = cost + 3;
  // Read before the purchase, since the account may already hold some of the prop.
  const int64_t held = player.prop(paid);
  const Value done = post("/exchangecenter/money/commit", commit);
  ASSERT_EQ(done["code"].asInt(), 0) << done["reason"].asString();
  EXPECT_EQ(player.beans, 3);
  EXPECT_GT(player.prop(paid), held);
  // Prop 800 stands for the beans in proplist, and its number is the balance left: cost + 3 less
  // cost is 3.
  const Value beans = done["proplist"].asList()[0];
  EXPECT_EQ(beans["propid"].asInt(), 800);
  EXPECT_EQ(beans["propnum"].asInt(), 3);
  EXPECT_EQ(post("/exchangecenter/detail", {{"orderid", done["orderid"].asString()}})["costtype"].asInt(), 2);
}

// Ten a page, newest first, and a page beyond the last gives the last.
TEST_F(ExchangeRoutesTest, TheRecordsComeTenAPageNewestFirst) {
  // In milliseconds: 04:00 UTC on 15 May. Fixing the time gives the records a date that differs
  // from the real one, so the check of updatetime shows which clock stamped them.
  engine::clock::simulate(1'715'745'600'000);  // May 2024.
  Account& player = logInAsGuest();
  EXPECT_EQ(post("/exchangecenter/record")["exchangerecordlist"].asList().size(), 0U);
  const Value list = post("/exchangecenter/ticket/cfg");
  player.prop(prop::ExchangeTicket) = 1000;
  // Unlimited goods, so that twelve purchases in a row cannot run out of stock.
  const httplib::Params commit{{"goodsid", goodsOfType(list, 1, true)["goodsid"].asString()},
                               {"ver", list["ver"].asString()}};
  std::string newest;
  // Each round overwrites the id, leaving that of the twelfth order. Twelve orders at ten a page
  // make two pages, of 10 and 2.
  for (int i = 0; i < 12; ++i) newest = post("/exchangecenter/ticket/commit", commit)["orderid"].asString();

  const Value first = post("/exchangecenter/record", {{"page", "1"}});
  EXPECT_EQ(first["totalpage"].asInt(), 2);
  ASSERT_EQ(first["exchangerecordlist"].asList().size(), 10U);
  std::tm local{};
  const std::time_t now = engine::clock::nowSeconds();
  localtime_r(&now, &local);
  char day[8];
  std::strftime(day, sizeof day, "%m-%d", &local);
  EXPECT_EQ(first["exchangerecordlist"].asList()[0]["updatetime"].asString().substr(0, 5), day)
      << "the game's clock, as the mail's";
  EXPECT_EQ(first["exchangerecordlist"].asList()[0]["orderid"].asString(), newest);
  EXPECT_EQ(first["exchangerecordlist"].asList()[0]["status"].asInt(), 4);
  // Page 5 does not exist, so the reply names page 2 and carries its two orders.
  const Value last = post("/exchangecenter/record", {{"page", "5"}});
  EXPECT_EQ(last["page"].asInt(), 2);
  EXPECT_EQ(last["exchangerecordlist"].asList().size(), 2U);
  // The simulated time does not belong to the fixture, so the test itself goes back to the real
  // one.
  engine::clock::useRealTime();
}

// Only a failed order is resubmitted, and it is neither charged nor paid again.
TEST_F(ExchangeRoutesTest, OnlyAFailedOrderIsResubmitted) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  player.prop(prop::ExchangeTicket) = 100;
  const Value goods = goodsOfType(list, 1, true);
  const std::string order = post("/exchangecenter/ticket/commit",
                                 {{"goodsid", goods["goodsid"].asString()}, {"ver", list["ver"].asString()}})["orderid"]
                                .asString();
  EXPECT_EQ(codeOf("/exchangecenter/order/recommit", {{"orderid", order}}), 1509);
  EXPECT_EQ(codeOf("/exchangecenter/order/recommit", {{"orderid", "nobody-1"}}), 1506);

  // The stored order is turned into a failed one by hand. Every level taken out here is a copy, so
  // the changed order goes back into the list, the list into the map and the map into the account;
  // leaving out one of these steps would lose the change.
  engine::ValueMap state = player.features["exchange"].asMap();
  engine::ValueList orders = state["orders"].asList();
  engine::ValueMap failed = orders[0].asMap();
  failed["status"] = 5;
  orders[0] = failed;
  state["orders"] = orders;
  player.features["exchange"] = state;
  // Both balances are read after the purchase, so any difference later would come from the
  // resubmission.
  const int64_t tickets = player.prop(prop::ExchangeTicket);
  const int64_t held = player.prop(goods["iconid"].asInt());
  const Value again = post("/exchangecenter/order/recommit", {{"orderid", order}});
  ASSERT_EQ(again["code"].asInt(), 0);
  EXPECT_EQ(again["status"].asInt(), 4);
  EXPECT_EQ(player.prop(prop::ExchangeTicket), tickets);
  EXPECT_EQ(player.prop(goods["iconid"].asInt()), held);
  // The resubmission settled the order, so a second one is refused just as for an order that never
  // failed.
  EXPECT_EQ(codeOf("/exchangecenter/order/recommit", {{"orderid", order}}), 1509);
}

// A code's page shows its code at an address of its own, which an order's number does not give away.
TEST_F(ExchangeRoutesTest, AnOrderOfACodeHasAPageThatShowsIt) {
  Account& player = logInAsGuest();
  const Value list = post("/exchangecenter/ticket/cfg");
  player.prop(prop::ExchangeTicket) = 1000;
  const Value done =
      post("/exchangecenter/ticket/commit",
           {{"goodsid", goodsOfType(list, 3, false)["goodsid"].asString()}, {"ver", list["ver"].asString()}});
  const std::string url = done["url"].asString();
  ASSERT_THAT(url, testing::StartsWith(world->webAddress + "/exchange/order/"));
  EXPECT_THAT(url, testing::Not(testing::HasSubstr(done["orderid"].asString())));
  // A new client has no login cookie, so the address alone opens the page. That is why it must not
  // contain the order's id, and why a guessed one gives 404.
  const auto page = httplib::Client(world->webAddress).Get(url.substr(world->webAddress.size()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_THAT(page->get_header_value("Content-Type"), testing::StartsWith("text/html"));
  EXPECT_THAT(page->body, testing::HasSubstr("您的兑换码"));
  EXPECT_EQ(httplib::Client(world->webAddress).Get("/exchange/order/guess.html")->status, 404);
}

// A code goes once per account, and only with the authorisation of the latest check.
TEST_F(ExchangeRoutesTest, ACodeIsRedeemedOnceWithTheLatestAuthorisation) {
  Account& player = logInAsGuest();
  EXPECT_EQ(codeOf("/exchangecenter/excode/precheck", {{"excode", "NOSUCH"}}), 1510);
  const Value check = post("/exchangecenter/excode/precheck", {{"excode", "GOUJI2027"}});
  ASSERT_EQ(check["code"].asInt(), 0);
  ASSERT_FALSE(check["propinfolist"].asList().empty());
  const std::string firstAuthorisation = check["authcode"].asString();
  // Checking the same code again replaces the authorisation, and the first one is refused below
  // although it was never used.
  const std::string latest = post("/exchangecenter/excode/precheck", {{"excode", "GOUJI2027"}})["authcode"].asString();
  EXPECT_NE(firstAuthorisation, latest);
  EXPECT_EQ(codeOf("/exchangecenter/excode/commit", {{"excode", "GOUJI2027"}, {"authcode", firstAuthorisation}}), 1512);
  // The authorisation is the latest one but was given for another code, so it is bound to the code
  // that was checked. Neither refusal uses it up, as the commit below succeeds with it.
  EXPECT_EQ(codeOf("/exchangecenter/excode/commit", {{"excode", "XINCHUN888"}, {"authcode", latest}}), 1512);

  const int64_t horns = player.prop(prop::Horn);
  const Value done = post("/exchangecenter/excode/commit", {{"excode", "GOUJI2027"}, {"authcode", latest}});
  ASSERT_EQ(done["code"].asInt(), 0);
  EXPECT_EQ(player.prop(prop::Horn), horns + 3);
  // Once redeemed, the code answers 1511 at both the commit and the precheck, and the horns stay
  // at the three paid.
  EXPECT_EQ(codeOf("/exchangecenter/excode/commit", {{"excode", "GOUJI2027"}, {"authcode", latest}}), 1511);
  EXPECT_EQ(codeOf("/exchangecenter/excode/precheck", {{"excode", "GOUJI2027"}}), 1511);
  EXPECT_EQ(player.prop(prop::Horn), horns + 3);
}

}  // namespace
}  // namespace server

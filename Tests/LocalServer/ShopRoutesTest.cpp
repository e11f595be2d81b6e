/*
 * Buys from the shop through the web fixture and checks what is charged, delivered, refused and
 * kept after a restart. Products are named by their catalogue id, paid in coins or beans, and sent
 * with the catalogue version the client knows. Ordinary items go through "/shop/buy" and
 * memberships through "/vip/buy", both by way of the same helper. Expected amounts are written out
 * as numbers, so changing a price or a first-purchase reward in the catalogue means changing them
 * here too.
 */
#include <gmock/gmock.h>

#include "Engine/core/Files.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/ShopCatalogue.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

struct ShopRoutesTest : WebServerFixture {
  // Sends the numbers as given, so a test can ask for zero, a negative quantity or an outdated
  // version; the defaults make an up-to-date purchase in the ordinary shop.
  Value buy(const std::string& product, int num, int type, int ver = shop::CatalogueVersion,
            const std::string& path = "/shop/buy") {
    return post(path, {{"productid", product},
                       {"num", std::to_string(num)},
                       {"type", std::to_string(type)},
                       {"ver", std::to_string(ver)}});
  }
};

// The values of "type" in a request; 3 is used below as one that is neither.
constexpr int InCoins = 1;
constexpr int InBeans = 2;

TEST_F(ShopRoutesTest, TheCatalogueIsSentOnlyToAnOlderVersion) {
  logInAsGuest();
  const Value fresh = post("/version/config", {{"type", "1"}, {"ver", "0"}});
  EXPECT_EQ(fresh["ver"].asInt(), shop::CatalogueVersion);
  EXPECT_EQ(fresh["content"].asList().size(), shop::catalogue().size());
  const Value current = post("/version/config", {{"type", "1"}, {"ver", std::to_string(shop::CatalogueVersion)}});
  // A client that is up to date gets version 0 and no content, unlike the prop list, which repeats
  // the current version.
  EXPECT_EQ(current["ver"].asInt(), 0);
  EXPECT_TRUE(current["content"].isNull());
}

// The client's shop pictures are numbered by the catalogue, where 2003 is a heap of beans, and its props' pictures by
// their ids, where 2003 is the gold ticket: each item shows the prop that it sells as the prop's picture does.
TEST(ShopCatalogue, EachItemShowsThePictureOfThePropItSells) {
  for (const shop::Item& item : shop::catalogue()) {
    SCOPED_TRACE(item.id);
    const std::optional<std::string> shown = engine::files::read("icon/shop/" + std::to_string(item.icon) + ".png");
    // Needed before the comparison, as two files that are both missing would compare equal as
    // empty optionals.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown == engine::files::read(config::getPropIconFile(item.buyPropId)));
  }
}

// The price, the quantity and what is delivered come from the catalogue; a request only names them.
TEST_F(ShopRoutesTest, APurchaseChargesPriceTimesQuantityAndDeliversEachPiece) {
  Account& player = logInAsGuest();
  // Three tickets at 40000 cost 120000 and leave 30000.
  player.beans = 150000;
  const Value bought = buy("prop_silverticket", 3, InBeans);
  ASSERT_EQ(bought["code"].asInt(), 0);
  EXPECT_EQ(bought["cost"].asInt64(), 120000);
  EXPECT_EQ(bought["props"].asList().front()["propnum"].asInt(), 3);
  restart();
  Account& again = logInAsGuest();
  EXPECT_EQ(again.beans, 30000);
  EXPECT_EQ(again.prop(prop::SilverTicket), 3);
}

TEST_F(ShopRoutesTest, RefusalsChargeNothing) {
  Account& player = logInAsGuest();
  player.coins = 250;
  // Enough for exactly one silver ticket, so two of them, 80000, are refused with 1457.
  player.beans = 40000;
  struct Case {
    const char* product;
    int num;
    int type;
    int ver;
    int code;
    // Whether the refusal carries the catalogue in "cfg": it does for an outdated version and an
    // unknown product, where the client's own copy may be at fault.
    bool withCatalogue;
  };
  constexpr int Ver = shop::CatalogueVersion;
  // The 21 tickets would cost 840000 against 40000 beans, yet the code is 1454 and not 1457: the
  // quantity is judged before the money. Zero and -5 get the same code. A known product asked for
  // in a currency it is not sold in gives 1455, as does an unknown currency.
  for (const Case& c :
       {Case{"prop_kickcard", 2, InCoins, Ver, 1451, false}, Case{"prop_silverticket", 2, InBeans, Ver, 1457, false},
        Case{"prop_kickcard", 1, InCoins, Ver - 1, 1452, true}, Case{"no_such_thing", 1, InCoins, Ver, 1453, true},
        Case{"prop_silverticket", 21, InBeans, Ver, 1454, false},
        Case{"prop_silverticket", 0, InBeans, Ver, 1454, false},
        Case{"prop_silverticket", -5, InBeans, Ver, 1454, false},
        Case{"prop_silverticket", 1, InCoins, Ver, 1455, false}, Case{"prop_kickcard", 1, 3, Ver, 1455, false}}) {
    const Value refused = buy(c.product, c.num, c.type, c.ver);
    EXPECT_EQ(refused["code"].asInt(), c.code) << c.product << " × " << c.num;
    EXPECT_EQ(!refused["cfg"].isNull(), c.withCatalogue) << c.product;
  }
  EXPECT_EQ(player.coins, 250);
  EXPECT_EQ(player.beans, 40000);
  EXPECT_EQ(player.prop(prop::KickCard), 0);
}

TEST_F(ShopRoutesTest, MemberPackagesAddMonthsOrAYearAndATrialIsUpgraded) {
  Account& player = logInAsGuest();
  player.coins = 100000;
  const int64_t day = membership::today();
  const Value notHere = buy("vip_month", 1, InCoins);
  EXPECT_EQ(notHere["code"].asInt(), 1453);  // Memberships are sold through "/vip/buy" only.

  ASSERT_EQ(buy("prop_trialvip", 1, InCoins)["code"].asInt(), 0);
  EXPECT_TRUE(membership::isTrialMember(membership::stateOf(player), day));
  EXPECT_EQ(buy("prop_trialvip", 1, InCoins)["code"].asInt(), 1456);  // Once only.

  const Value month = buy("vip_month", 2, InCoins, shop::CatalogueVersion, "/vip/buy");
  ASSERT_EQ(month["code"].asInt(), 0);
  // Set because this purchase replaced a trial; the year bought next finds a full membership and
  // leaves it false.
  EXPECT_TRUE(month["istrivalup"].asBool());
  EXPECT_EQ(month["vipinfo"]["viptype"].asInt(), membership::Month);
  const int64_t afterMonths = membership::stateOf(player).endDay;
  // Today can itself be the first of the paid days, hence the 1 taken off.
  EXPECT_GE(afterMonths, day + 2 * membership::DaysPerMonth - 1);

  const Value year = buy("vip_year", 1, InCoins, shop::CatalogueVersion, "/vip/buy");
  ASSERT_EQ(year["code"].asInt(), 0);
  EXPECT_FALSE(year["istrivalup"].asBool());
  // The year is added to the end of the months already paid, not counted from today.
  EXPECT_EQ(membership::stateOf(player).endDay, afterMonths + membership::DaysPerYear);
  // One trial at 100, two months at 3000 and a year at 30000 leave 63900; the two refused
  // purchases took nothing.
  EXPECT_EQ(player.coins, 100000 - 100 - 2 * 3000 - 30000);
}

// The month package brings beans and props besides the membership with the first purchase only, as the catalogue says;
// the reward is kept across a restart.
TEST_F(ShopRoutesTest, AFirstMonthPurchaseBringsItsRewardOnce) {
  Account& player = logInAsGuest();
  player.coins = 10000;
  // Taken before buying, as a new guest may already own some; the checks then look at the
  // difference.
  const int64_t beans = player.beans;
  const int64_t horns = player.prop(prop::Horn);
  const Value catalogue = post("/version/config", {{"type", "1"}, {"ver", "0"}});
  Value month;
  for (const Value& item : catalogue["content"].asList()) {
    if (item["id"].asString() == "vip_month") month = item;
  }
  // The rewards are keyed by prop id as text. The 30000 and the 2 announced here are the beans and
  // kick cards that the purchase below delivers.
  EXPECT_EQ(month["firstreward"]["800"].asInt64(), 30000);
  EXPECT_EQ(month["firstreward"]["1012"].asInt64(), 2);

  const Value first = buy("vip_month", 1, InCoins, shop::CatalogueVersion, "/vip/buy");
  ASSERT_EQ(first["code"].asInt(), 0);
  // Four entries against one at the second purchase: beans, kick cards and horns make the
  // difference.
  EXPECT_EQ(first["props"].asList().size(), 4U);
  EXPECT_EQ(player.beans, beans + 30000);
  EXPECT_EQ(player.prop(prop::KickCard), 2);
  EXPECT_EQ(player.prop(prop::Horn), horns + 3);
  restart();
  Account& again = logInAsGuest();
  // The 10000 coins cover both purchases at 3000, so the missing reward is not a matter of money.
  const Value second = buy("vip_month", 1, InCoins, shop::CatalogueVersion, "/vip/buy");
  ASSERT_EQ(second["code"].asInt(), 0);
  EXPECT_EQ(second["props"].asList().size(), 1U);
  EXPECT_EQ(again.beans, beans + 30000);
  EXPECT_EQ(again.prop(prop::KickCard), 2);
}

}  // namespace
}  // namespace server

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/routes/ShopCatalogue.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

using StakeRoutesTest = WebServerFixture;

// Each route that takes beans counts only those that no open hand holds: short of them, it answers as to a player who
// has no more, and charges nothing; once the hand is settled, the same request goes through.
TEST_F(StakeRoutesTest, BeansThatAnOpenHandHoldsAreNotSpent) {
  const int64_t lowestRoom = std::ranges::min(rooms(), {}, &PKROOM::money_min).money_min;
  struct Route {
    const char* path;
    httplib::Params parameters;
    int64_t cost;
    int shortOfBeans;
    // Beans that the route leaves him besides the cost.
    int64_t kept = 0;
    std::function<void(World&, Account&)> before = {};
  };
  const Route routes[] = {
      {"/exchangecenter/money/commit", {{"goodsid", "m2001"}, {"ver", "1"}}, 8000, 1507},
      {"/shop/buy",
       {{"productid", "prop_silverticket"},
        {"num", "1"},
        {"type", "2"},
        {"ver", std::to_string(shop::CatalogueVersion)}},
       40000,
       1457},
      {"/mobilefee/apply", {}, 2000, 1252},
      {"/mammon/deposit",
       {{"winmoney", "400"}},
       400,
       3036,
       lowestRoom,
       [](World& world, Account& player) { world.handFinished(player, {.place = 1, .score = 1, .beans = 400}); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.path);
    restart();
    Account& player = logInAsGuest();
    if (route.before) route.before(*world, player);
    constexpr int64_t Left = 500;
    player.beans = route.kept + route.cost + Left;
    world->stakes[player.id] = route.cost + Left;
    EXPECT_EQ(world->spendableBeans(player), route.kept);
    const Value refused = post(route.path, route.parameters);
    EXPECT_EQ(refused["code"].asInt(), route.shortOfBeans);
    // A refusal that tells him his beans tells those that he may spend.
    if (const Value shown = refused["erroptions"]["money"]; !shown.isNull()) EXPECT_EQ(shown.asInt64(), route.kept);
    EXPECT_EQ(player.beans, route.kept + route.cost + Left);

    world->stakes.erase(player.id);
    const Value spent = post(route.path, route.parameters);
    EXPECT_EQ(spent["code"].asInt(), 0) << spent["reason"].asString();
    EXPECT_EQ(player.beans, route.kept + Left);
  }
}

}  // namespace
}  // namespace server

/*
 * Checks the special offers around purchases and hands: the first charge, the magic bean, the
 * bankrupt offer and the one for a win cut short. Purchases go through an order and a reported
 * payment, while hands are reported straight to the world, so offers depend on what happened
 * before the check. Some checks also use up what they report, which makes the number of calls
 * matter. The simulated clock drives the offers that run out or return daily.
 */
#include <gmock/gmock.h>

#include "Engine/core/Clock.h"
#include "LocalServer/state/Rooms.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "Tests/support/TimeZone.h"

namespace server {
namespace {

using engine::Value;

struct OfferRoutesTest : WebServerFixture {
  OfferRoutesTest() { engine::clock::simulate(1'715'745'600'000); }

  void payFor(const std::string& product) {
    const std::string token = post("/alipay/app/getorder", {{"productid", product}})["orderinfo"].asString();
    // A failed ASSERT leaves this helper but not the calling test.
    ASSERT_EQ(codeOf("/pretend/sdk/paid", {{"token", token}}), 0);
  }
};

TEST_F(OfferRoutesTest, TheFirstChargeIsOpenThenRewardedOnceThenGone) {
  logInAsGuest();
  EXPECT_EQ(post("/firstcharge/check")["status"].asInt(), 1);
  payFor("pelvora_coin10");
  // Asking once uses up the reward state, so the same request then gives 0.
  EXPECT_EQ(post("/firstcharge/check")["status"].asInt(), 3);
  EXPECT_EQ(post("/firstcharge/check")["status"].asInt(), 0);
}

// The magic bean comes once a day and adds its beans to the 10万豆 pack bought while it runs, and to nothing else.
TEST_F(OfferRoutesTest, TheMagicBeanRunsOnceADayAndAddsToItsPack) {
  Account& player = logInAsGuest();
  payFor("pelvora_coin10");  // The first purchase's bonus is out of the way.
  const Value offer = post("/magicbin/apply");
  EXPECT_EQ(offer["status"].asInt(), 1);
  EXPECT_EQ(offer["validtime"].asInt(), 600);
  EXPECT_EQ(post("/magicbin/apply")["status"].asInt(), 0);
  engine::clock::advanceFrame(60);
  // 600 seconds less the 60 that passed.
  EXPECT_EQ(post("/magicbin/info")["validtime"].asInt(), 540);

  const int64_t before = player.beans;
  payFor("pelvora_dou5");
  // The smaller pack gets no extra beans and leaves the offer running.
  EXPECT_EQ(player.beans, before + 50000);
  payFor("pelvora_dou10");
  // The 100000 of the pack plus 50000 from the magic bean; the same pack bought again brings its
  // plain 100000.
  EXPECT_EQ(player.beans, before + 50000 + 100000 + 50000);
  payFor("pelvora_dou10");
  EXPECT_EQ(player.beans, before + 50000 + 2 * 100000 + 50000);
  EXPECT_EQ(post("/magicbin/info")["status"].asInt(), 0);

  engine::clock::advanceFrame(24 * 3600);
  EXPECT_EQ(post("/magicbin/apply")["status"].asInt(), 1);
  // One second past the 600, so the offer has run out unused.
  engine::clock::advanceFrame(601);
  EXPECT_EQ(post("/magicbin/info")["status"].asInt(), 0);
  const int64_t late = player.beans;
  payFor("pelvora_dou10");
  EXPECT_EQ(player.beans, late + 100000);
}

// Broke is what the last hand left him, whatever relief came after it; the next hand that leaves him with enough ends
// the offer.
TEST_F(OfferRoutesTest, OnlyABrokePlayerWhoNeverPaidGetsTheBankruptOffer) {
  Account& player = logInAsGuest();
  const PKROOM room = rooms().front();
  player.beans = 0;
  world->handFinished(player, {.room = room, .place = 6, .score = -4, .beans = -room.cost});
  // Stands for relief: the balance rises without a hand, and the offer stays.
  player.beans = 3000;
  EXPECT_EQ(post("/firstcharge/bankrupt/check")["popup"].asInt(), 1) << "relieved";
  world->handFinished(player, {.room = room, .place = 1, .score = 4, .beans = 400});
  EXPECT_EQ(post("/firstcharge/bankrupt/check")["popup"].asInt(), 0);
  // Without a new hand, an empty balance brings the offer back.
  player.beans = 0;
  const Value offer = post("/firstcharge/bankrupt/check");
  EXPECT_EQ(offer["popup"].asInt(), 1);
  EXPECT_EQ(offer["presentnum"].asInt(), 30000);
  payFor("pelvora_dou5");
  // The pack's 50000, the first purchase's 20000 and the offer's 30000, from a balance of 0.
  EXPECT_EQ(player.beans, 50000 + 20000 + 30000);
  player.beans = 0;
  EXPECT_EQ(post("/firstcharge/bankrupt/check")["popup"].asInt(), 0);
}

TEST_F(OfferRoutesTest, AWinCutShortIsOfferedOnceAfterTheHand) {
  Account& player = logInAsGuest();
  EXPECT_EQ(post("/purchase/winless/check")["popup"].asInt(), 0);
  const PKROOM room = rooms().front();
  // The full win is four times the base less the room's cost; the hand below falls 1000 short of
  // it, and lessnum must name that gap.
  const int64_t deserved = int64_t{4} * room.base_point - room.cost;
  world->handFinished(player, {.room = room, .place = 1, .score = 4, .beans = deserved - 1000});
  const Value offer = post("/purchase/winless/check");
  EXPECT_EQ(offer["popup"].asInt(), 1);
  EXPECT_EQ(offer["lessnum"].asInt(), 1000);
  EXPECT_EQ(post("/purchase/winless/check")["popup"].asInt(), 0);
  world->handFinished(player, {.room = room, .place = 1, .score = 4, .beans = deserved});
  EXPECT_EQ(post("/purchase/winless/check")["popup"].asInt(), 0);
}

// Both offers give the time on the machine's clock, as the table's clock shows it, wherever the machine is.
TEST_F(OfferRoutesTest, TheOffersTimesAreOnTheMachinesClock) {
  // The same moment in two zones: two minutes after 04:00 UTC is 00:02 in the first, where summer
  // time is four hours behind.
  const std::pair<const char*, const char*> zones[] = {{"EST5EDT,M3.2.0,M11.1.0", "00:02"}, {"UTC0", "04:02"}};
  engine::clock::advanceFrame(120);
  for (const auto& [zone, time] : zones) {
    SCOPED_TRACE(zone);
    const TimeZone here(zone);
    Account& player = logInAsGuest();
    player.beans = 0;
    EXPECT_EQ(post("/firstcharge/bankrupt/check")["starttime"].asString(), time);
    const PKROOM room = rooms().front();
    // A winning score that brought 0 beans counts as cut short, so the second offer has a time to
    // show.
    world->handFinished(player, {.room = room, .place = 1, .score = 4, .beans = 0});
    EXPECT_EQ(post("/purchase/winless/check")["updatetime"].asString(), time);
  }
}

}  // namespace
}  // namespace server

/*
 * Checks the two reliefs for a player without beans: the daily grant, called directly, and the one
 * for sharing a bust, asked through its route handlers. No web server runs; a handler gets a Call
 * holding the world and the account. Time is simulated, so a new day comes when a test moves the
 * clock, and the account is saved after each request so that a reopened world can be compared with
 * the old one.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Relief.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

// In seconds; the clock is set in milliseconds, hence the factor 1000 where a day is added.
constexpr int64_t Day = 24 * 3600;
constexpr int64_t CheapestRoom = 1000;

struct ReliefRoutesTest : testing::Test {
  ReliefRoutesTest() {
    engine::clock::simulate(1'796'173'200'000);
    addRoomRoutes(routes);
    addBankruptRoutes(routes);
    EXPECT_TRUE(world.emplace().accounts.open(folder.path() + "accounts.db"));
    me = &world->accounts.create("guest:d", "游客");
  }
  // Share type 2 is the kind the reward accepts; the test passes 1 to be refused. A path that was
  // not registered makes at() throw.
  Value ask(const std::string& path, const std::string& shareType = "2") {
    Call call{*world, {{"sharetype", shareType}}, me};
    const Value answer = routes.forPlayer.at(path)(call);
    EXPECT_TRUE(world->accounts.save(*me));
    return answer;
  }
  // As the game server does after a hand that left him broke.
  void bust() {
    me->beans = 0;
    relief::noteBust(*me);
    EXPECT_TRUE(world->accounts.save(*me));
  }
  // Gives a null Value when the reply has no entry for the prop.
  static Value propOf(const Value& reply, int prop) {
    for (const Value& entry : reply["proplist"].asList()) {
      if (entry["propid"].asInt() == prop) return entry;
    }
    return {};
  }
  void reopen() {
    // The id is copied first, since the account belongs to the world that reset() destroys; the
    // old world is gone before the same database is opened again.
    const uint64_t id = me->id;
    world.reset();
    EXPECT_TRUE(world.emplace().accounts.open(folder.path() + "accounts.db"));
    me = world->accounts.find(id);
    ASSERT_NE(me, nullptr);
  }

  TemporaryFolder folder;
  Routes routes;
  std::optional<World> world;
  Account* me = nullptr;
};

TEST_F(ReliefRoutesTest, TheDailyReliefGoesOnlyToABrokePlayerAndRunsOutForTheDay) {
  // Exactly 1000 beans still count as enough.
  me->beans = CheapestRoom;
  EXPECT_FALSE(relief::grant(*me)) << "he can still afford a room";
  me->beans = 0;
  for (int time = 1; time <= 5; ++time) {
    const std::optional<relief::Grant> given = relief::grant(*me);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->times, time);
    EXPECT_EQ(given->timesPerDay, 5);
    // Emptied again, so that the refusal after the fifth grant comes from the day's limit and not
    // from beans he holds.
    me->beans = 0;
  }
  EXPECT_FALSE(relief::grant(*me));
  engine::clock::simulate(engine::clock::nowMillis() + Day * 1000);
  EXPECT_TRUE(relief::grant(*me)) << "a new day";
}

// What sharing a bust gives is offered first; the claim pays it once, and neither is due again until the next bust on
// another day, also after a restart.
TEST_F(ReliefRoutesTest, TheShareReliefIsDueAfterABustAndPaysOnceADay) {
  EXPECT_EQ(ask("/share/bankrupt/cfg")["code"].asInt(), 2901) << "never broke";
  bust();
  const Value offer = ask("/share/bankrupt/cfg");
  EXPECT_EQ(offer["code"].asInt(), 0);
  // The change and the balance it would lead to: 0 + 2000 = 2000.
  EXPECT_EQ(propOf(offer, prop::Beans)["propchg"].asInt64(), 2000);
  EXPECT_EQ(propOf(offer, prop::Beans)["propnum"].asInt64(), 2000);
  EXPECT_EQ(me->beans, 0) << "an offer pays nothing";

  const int64_t horns = me->prop(prop::Horn);
  // The refusal does not use up the claim, as the next request is paid.
  EXPECT_EQ(ask("/share/bankrupt/reward", "1")["code"].asInt(), 2903) << "not a share of this kind";
  const Value paid = ask("/share/bankrupt/reward");
  EXPECT_EQ(paid["code"].asInt(), 0);
  EXPECT_EQ(propOf(paid, prop::Beans)["propnum"].asInt64(), 2000);
  EXPECT_EQ(propOf(paid, prop::Horn)["propnum"].asInt64(), horns + 1);
  EXPECT_EQ(me->beans, 2000);

  reopen();
  // A new bust on the day already paid: 2902 after reopening shows that the payment was stored
  // with the account.
  bust();
  EXPECT_EQ(ask("/share/bankrupt/reward")["code"].asInt(), 2902) << "once a day, whatever the busts";
  EXPECT_EQ(ask("/share/bankrupt/cfg")["code"].asInt(), 2902);
  EXPECT_EQ(me->beans, 0);
  EXPECT_EQ(me->prop(prop::Horn), horns + 1);

  engine::clock::simulate(engine::clock::nowMillis() + Day * 1000);
  EXPECT_EQ(ask("/share/bankrupt/reward")["code"].asInt(), 0) << "the bust of yesterday is still unpaid";
  EXPECT_EQ(ask("/share/bankrupt/reward")["code"].asInt(), 2902);
}

}  // namespace
}  // namespace server

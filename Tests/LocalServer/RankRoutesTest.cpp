/*
 * Asks the rank route for its lists and compares them with the accounts in the fixture's world.
 * The tests set beans, score, membership or family directly on the guest's account and then read
 * back his own standing beside the listed users. Computer players fill the lists, so an expected
 * position rests on a figure chosen to lie far above or below theirs.
 */
#include <gmock/gmock.h>

#include "LocalServer/state/ComputerPlayers.h"
#include "LocalServer/state/Families.h"
#include "LocalServer/web/routes/Membership.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

struct RankRoutesTest : WebServerFixture {
  // Type 2 ranks by score and type 1 by beans; type 3 is refused with a code other than 0.
  Value list(int type) { return post("/rankinfo", {{"ranktype", std::to_string(type)}}); }
};

TEST_F(RankRoutesTest, TheListsHoldTheComputersAndThePlayerInOrder) {
  Account& me = logInAsGuest();
  me.figures["score"] = 1'000'000;
  const Value score = list(2);
  ASSERT_EQ(score["code"].asInt(), 0);
  const ValueList& users = score["users"].asList();
  // The player and at least thirty others.
  ASSERT_GE(users.size(), 31U);
  EXPECT_EQ(users[0]["userid"].asInt64(), static_cast<int64_t>(me.id));
  EXPECT_EQ(score["rank"].asInt(), 1);
  EXPECT_EQ(score["score"].asInt64(), 1'000'000);
  for (size_t i = 1; i < users.size(); ++i) {
    EXPECT_GE(users[i - 1]["score"].asInt64(), users[i]["score"].asInt64());
    // Ranks count from 1 without gaps: the entry at index 1 has rank 2, even when scores are
    // equal.
    EXPECT_EQ(users[i]["rank"].asInt(), static_cast<int>(i + 1));
    EXPECT_TRUE(users[i].has("short") && users[i].has("badgetype")) << "the family badge fields";
  }
  EXPECT_GT(score["freshtime"].asInt(), 0);
  EXPECT_LE(score["freshtime"].asInt(), 86400);

  // With no beans he comes last, yet still within the list.
  me.beans = 0;
  const Value wealth = list(1);
  EXPECT_EQ(wealth["ranktype"].asString(), "1");
  EXPECT_EQ(wealth["users"].asList().back()["userid"].asInt64(), static_cast<int64_t>(me.id));
  EXPECT_NE(list(3)["code"].asInt(), 0);
}

TEST_F(RankRoutesTest, AnEntryCarriesTheMembershipAndTheFamilyBadge) {
  Account& me = logInAsGuest();
  me.figures["score"] = 1'000'000;
  membership::grantMonths(me, 1);
  int level = 0;
  {
    Families families(*world);
    level = families.found(me, "够级之家", "够", 0).level();
    ASSERT_TRUE(families.save());
  }
  const Value mine = list(2)["users"].asList().front();
  ASSERT_EQ(mine["userid"].asInt64(), static_cast<int64_t>(me.id));
  EXPECT_EQ(mine["viplevel"].asInt(), 1);
  EXPECT_EQ(mine["viptype"].asInt(), membership::Month);
  EXPECT_EQ(mine["short"].asString(), "够");
  EXPECT_EQ(mine["familylevel"].asInt(), level);
  EXPECT_EQ(mine["authority"].asInt(), family::Owner);
  const Value other = list(2)["users"].asList().at(1);
  EXPECT_EQ(other["viplevel"].asInt(), 0) << "a computer player is no member";
}

TEST_F(RankRoutesTest, TheComputersAreMadeOnceAndBringChangesOnTheFirstDay) {
  logInAsGuest();
  const Value first = list(2);
  const std::vector<uint64_t> computers = computerPlayers(world->accounts);
  // A second call returns the same ids in the same order, not a second set.
  EXPECT_EQ(computerPlayers(world->accounts), computers);
  bool rose = false;
  bool fell = false;
  for (const Value& user : first["users"].asList()) {
    rose = rose || user["rankch"].asInt() > 0;
    fell = fell || user["rankch"].asInt() < 0;
  }
  EXPECT_TRUE(rose && fell);
  EXPECT_EQ(first["rankch"].asInt(), 0) << "a newcomer has no yesterday";
  restart();
  logInAsGuest();
  // An equal size after the restart shows that no further computers were made.
  EXPECT_EQ(list(2)["users"].asList().size(), first["users"].asList().size());
}

// Only a hundred are listed; whoever is below them gets rank 0.
TEST_F(RankRoutesTest, APlayerBelowTheHundredHasRankZero) {
  // Scores 100000 to 100099 all lie above his -5, so these accounts alone can fill the hundred
  // places. His own score is still reported with rank 0.
  for (int n = 0; n < 100; ++n) {
    Account& other = world->accounts.create("guest:other" + std::to_string(n), "游客");
    other.figures["score"] = 100'000 + n;
    world->accounts.save(other);
  }
  Account& me = logInAsGuest();
  me.figures["score"] = -5;
  const Value score = list(2);
  EXPECT_EQ(score["users"].asList().size(), 100U);
  EXPECT_EQ(score["rank"].asInt(), 0);
  EXPECT_EQ(score["score"].asInt64(), -5);
}

}  // namespace
}  // namespace server

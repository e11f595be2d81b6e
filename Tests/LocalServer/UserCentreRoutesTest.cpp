#include "LocalServer/state/Credit.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "records/Room.h"

namespace server {
namespace {

using engine::Value;

using UserCentreRoutesTest = WebServerFixture;

// What the table tells the features of an escape.
void escape(World& world, Account& player) { world.handFinished(player, {.escaped = true}); }

TEST_F(UserCentreRoutesTest, EachEscapeTakesFivePointsOfCreditAndIsWrittenDown) {
  Account& player = logInAsGuest();
  const uint64_t id = player.id;
  const Value fresh = post("/credit/config");
  EXPECT_EQ(fresh["creditscore"].asInt(), 100);
  EXPECT_EQ(fresh["creditrange"].asList().size(), 7U);
  EXPECT_NE(fresh["crediturl"].asString().find("/pictures/credit_rules.png"), std::string::npos);
  EXPECT_TRUE(post("/credit/record")["creditrecord"].asList().empty());

  escape(*world, player);
  escape(*world, player);
  restart();
  cookie.clear();
  ASSERT_TRUE(world->accounts.find(id));
  EXPECT_EQ(credit::scoreOf(*world->accounts.find(id)), 90);

  logInAsGuest();
  EXPECT_EQ(post("/credit/config")["creditscore"].asInt(), 90);
  const engine::ValueList history = post("/credit/record")["creditrecord"].asList();
  ASSERT_EQ(history.size(), 2U);
  EXPECT_EQ(history[0]["changescore"].asInt(), -5);
  EXPECT_EQ(history[0]["creditscore"].asInt(), 90);
  EXPECT_EQ(history[0]["remark"].asString(), "对局中逃跑");
  EXPECT_EQ(history[1]["creditscore"].asInt(), 95);
}

TEST_F(UserCentreRoutesTest, TheGameFiguresCarryTheCreditAndTheLossesUnderTheirKey) {
  Account& player = logInAsGuest();
  player.figures["loss"] = 2;  // As an older server kept them.
  player.figures["lose"] = 1;
  escape(*world, player);
  const Value mine = post("/gameinfo", {{"u", std::to_string(player.id)}})["users"].asList().at(0);
  EXPECT_EQ(mine["lose"].asInt(), 3);
  EXPECT_TRUE(mine["loss"].isNull());
  EXPECT_EQ(mine["creditscore"].asInt(), 95);
  EXPECT_EQ(mine["creditdesc"].asString(), "一般");
}

}  // namespace
}  // namespace server

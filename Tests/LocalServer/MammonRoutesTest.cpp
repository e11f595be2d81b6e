/*
 * Plays the deposit and prize draw over HTTP and checks the replies against the player's balance.
 * A test first reports a hand straight to the world, because a deposit is judged by the last hand
 * the server saw, and then posts the claimed win; draws spend what was put in. The account
 * reference is the server's own record, so beans can be set and read between requests.
 */
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

struct MammonRoutesTest : WebServerFixture {
  // The given beans are the balance after the hand: handFinished does not add the win, so 30000
  // with a win of 400 drops to 29600 on deposit.
  Account& wonHand(int64_t beans, int64_t won) {
    Account& player = logInAsGuest();
    player.beans = beans;
    world->handFinished(player, {.place = 1, .score = 1, .beans = won});
    return player;
  }
  Value deposit(int64_t won) { return post("/mammon/deposit", {{"winmoney", std::to_string(won)}}); }
};

TEST_F(MammonRoutesTest, TheConfigurationHasThreeGradesOfSevenPrizesAndTheDeposit) {
  logInAsGuest();
  const Value config = post("/mammon/cfg");
  ASSERT_EQ(config["grades"].asList().size(), 3U);
  // Runs on through the grades: 1 to 7, 8 to 14, 15 to 21.
  int seq = 1;
  for (const Value& grade : config["grades"].asList()) {
    ASSERT_EQ(grade["awards"].asList().size(), 7U);
    for (const Value& award : grade["awards"].asList()) EXPECT_EQ(award.asInt(), seq++);
  }
  EXPECT_EQ(config["awards"].asList().size(), 21U);
  EXPECT_EQ(config["depositmoney"].asInt(), 0);
  EXPECT_NE(config["url"].asString().find("/mammon/probability"), std::string::npos);
}

TEST_F(MammonRoutesTest, OnlyTheLastHandsWinGoesInAndOnlyOnce) {
  Account& player = wonHand(30000, 400);
  EXPECT_EQ(deposit(999)["code"].asInt(), 3031);  // Not what the server saw.
  const Value taken = deposit(400);
  EXPECT_EQ(taken["code"].asInt(), 0);
  EXPECT_EQ(taken["depositmoney"].asInt(), 400);
  EXPECT_EQ(taken["totaldepositmoney"].asInt(), 400);
  EXPECT_EQ(taken["money"].asInt(), 29600);
  EXPECT_EQ(player.beans, 29600);
  // 3032 marks a win already put in, 3031 an amount that is not the last hand's win.
  EXPECT_EQ(deposit(400)["code"].asInt(), 3032);
  EXPECT_EQ(player.beans, 29600);

  world->handFinished(player, {.place = 5, .score = -1, .beans = -300});
  EXPECT_EQ(deposit(400)["code"].asInt(), 3031);
  world->handFinished(player, {.escaped = true});
  // An escaped hand has no win, so even a claim of 0 is refused.
  EXPECT_EQ(deposit(0)["code"].asInt(), 3031);
  EXPECT_EQ(post("/mammon/cfg")["depositmoney"].asInt(), 400);

  // The win is the hand's line, before the room's fee.
  world->handFinished(player, {.room = {.cost = 50}, .place = 1, .score = 1, .beans = 50});
  // 50 net plus the cost of 50 gives 100, on top of the 400.
  EXPECT_EQ(deposit(100)["totaldepositmoney"].asInt(), 500);
}

TEST_F(MammonRoutesTest, ADepositLeavesThePlayerEnoughForTheLowestRoom) {
  Account& player = wonHand(1300, 500);
  const Value taken = deposit(500);
  // 1000 beans must stay, so 300 of the 500 go in.
  EXPECT_EQ(taken["depositmoney"].asInt(), 300);
  EXPECT_EQ(taken["winmoney"].asInt(), 500);
  EXPECT_EQ(player.beans, 1000);
  wonHand(1000, 200);
  EXPECT_EQ(deposit(200)["code"].asInt(), 3036);
}

TEST_F(MammonRoutesTest, ADrawPaysOnePrizeOfItsGradeFromTheDeposit) {
  Account& player = wonHand(30000, 150);
  deposit(150);
  EXPECT_EQ(post("/mammon/draw", {{"grade", "2"}, {"ver", "1"}})["code"].asInt(), 3035);
  EXPECT_EQ(post("/mammon/draw", {{"grade", "1"}, {"ver", "7"}})["code"].asInt(), 3033);
  EXPECT_EQ(post("/mammon/draw", {{"grade", "4"}, {"ver", "1"}})["code"].asInt(), 3034);
  // Both are copied before the draw, since the prize changes the live account.
  const int64_t beans = player.beans;
  const std::map<std::string, int64_t> props = player.props;
  const Value drawn = post("/mammon/draw", {{"grade", "1"}, {"ver", "1"}});
  ASSERT_EQ(drawn["code"].asInt(), 0);
  const int seq = drawn["awards"].asInt();
  EXPECT_GE(seq, 1);
  EXPECT_LE(seq, 7);
  EXPECT_EQ(drawn["cost"].asInt(), 100);
  EXPECT_EQ(post("/mammon/cfg")["depositmoney"].asInt(), 50);
  // The 50 left cannot pay the cost of 100.
  EXPECT_EQ(post("/mammon/draw", {{"grade", "1"}, {"ver", "1"}})["code"].asInt(), 3035);

  const engine::ValueList records = post("/mammon/record")["record"].asList();
  // Newest first: the draw, then the deposit. The refused draws left no record.
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["type"].asInt(), 2);
  EXPECT_EQ(records[0]["depositmoney"].asInt(), 50);
  const Value won = records[0]["awardinfo"].asList().at(0);
  // Prop 800 is paid as beans; other prizes raise a prop count and leave the beans alone.
  if (won["propid"].asInt() == 800) {
    EXPECT_EQ(player.beans, beans + won["propnum"].asInt64());
  } else {
    const std::string id = std::to_string(won["propid"].asInt());
    EXPECT_EQ(player.props[id], (props.contains(id) ? props.at(id) : 0) + won["propnum"].asInt64());
    EXPECT_EQ(player.beans, beans);
  }
  EXPECT_EQ(records[1]["type"].asInt(), 1);
  EXPECT_EQ(records[1]["num"].asInt(), 150);
}

TEST_F(MammonRoutesTest, TheDepositOutlivesARestart) {
  wonHand(30000, 250);
  deposit(250);
  restart();
  logInAsGuest();
  EXPECT_EQ(post("/mammon/cfg")["depositmoney"].asInt(), 250);
}

}  // namespace
}  // namespace server

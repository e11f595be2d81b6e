/*
 * Walks through the daily fee match: apply, join its table, play hands and read the standings.
 * Applying must come before joining, and the day's count and score come from hands reported to the
 * world in the match's room. The clock is simulated, so a test can step into the next day and
 * compare the opening hours with a known time.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <ctime>

#include "Engine/core/Clock.h"
#include "LocalServer/state/Rooms.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

struct MobileFeeRoutesTest : WebServerFixture {
  MobileFeeRoutesTest() { engine::clock::simulate(1'715'745'600'000); }

  void finishHand(Account& player, int score) {
    world->handFinished(player, {.room = mobileFeeRoom(), .place = 1, .score = score});
  }
};

// The fee is taken once a day; the match's table waits for it, and for the beans to enter.
TEST_F(MobileFeeRoutesTest, OneApplicationADayOpensTheTable) {
  Account& player = logInAsGuest();
  player.beans = 30000;
  EXPECT_EQ(codeOf("/mobilefee/join/v2"), 1283);
  EXPECT_EQ(post("/mobilefee/apply")["applycost"].asInt(), 2000);
  EXPECT_EQ(player.beans, 28000);
  // A second application on the same day is refused before any beans are taken.
  EXPECT_EQ(codeOf("/mobilefee/apply"), 1251);
  EXPECT_EQ(player.beans, 28000);
  const Value room = post("/mobilefee/join/v2")["roominfo"];
  EXPECT_EQ(room["roomtype"].asInt(), 98);
  // Compares addresses: the number sent to the client must lead back to the very same room object.
  EXPECT_EQ(findRoom(room["roomid"].asInt()), &mobileFeeRoom());

  // The fee is paid, but the balance is checked again on joining.
  player.beans = 15000;
  const Value refused = post("/mobilefee/join/v2");
  EXPECT_EQ(refused["code"].asInt(), 1281);
  EXPECT_EQ(refused["erroptions"]["money"].asString(), "15000");

  // The step is in seconds, here one full day.
  engine::clock::advanceFrame(24 * 3600);
  EXPECT_FALSE(post("/mobilefee/lobbyinfo")["data"]["isapply"].asBool()) << "a new day asks for a new fee";
}

TEST_F(MobileFeeRoutesTest, TooFewBeansForTheFee) {
  Account& player = logInAsGuest();
  player.beans = 1500;
  const Value refused = post("/mobilefee/apply");
  EXPECT_EQ(refused["code"].asInt(), 1252);
  // The least balance is well above the fee of 2000.
  EXPECT_EQ(refused["erroptions"]["minmoney"].asString(), "20000");
  EXPECT_EQ(player.beans, 1500);
}

// Hands in the match's room are the day's games and add up to its score; other rooms' hands do not count.
TEST_F(MobileFeeRoutesTest, HandsCountTowardsTheDayAndItsStandings) {
  Account& player = logInAsGuest();
  player.beans = 30000;
  post("/mobilefee/apply");
  EXPECT_EQ(post("/mobilefee/rankinfo")["totalpage"].asInt(), 0);
  // Without a hand there is no rank, shown as -1, and no page.
  EXPECT_EQ(post("/mobilefee/rankinfo")["rank"].asInt(), -1);
  finishHand(player, 3);
  finishHand(player, -1);
  world->handFinished(player, {.room = rooms().front(), .place = 1, .score = 9});
  const Value lobby = post("/mobilefee/lobbyinfo");
  EXPECT_EQ(lobby["data"]["games"].asInt(), 2);
  // 3 - 1 = 2; the 9 from the other room is left out.
  EXPECT_EQ(lobby["data"]["score"].asInt(), 2);
  EXPECT_EQ(lobby["cfg"]["totalgames"].asInt(), 10);
  const Value standings = post("/mobilefee/rankinfo");
  EXPECT_EQ(standings["rank"].asInt(), 1);
  EXPECT_EQ(standings["totalpage"].asInt(), 1);
  EXPECT_EQ(standings["users"].asList().at(0)["score"].asInt(), 2);

  // Two hands are already counted, so eight more make ten.
  for (int game = 2; game < 10; ++game) finishHand(player, 1);
  EXPECT_EQ(codeOf("/mobilefee/join/v2"), 1284) << "ten games a day";
}

// The opening hours always leave more than an hour, as the client reads them: "HH:MM-HH:MM" of the local clock.
TEST_F(MobileFeeRoutesTest, TheHoursLeaveMoreThanAnHour) {
  logInAsGuest();
  const std::string hours = post("/mobilefee/lobbyinfo")["cfg"]["time"].asString();
  int startHours = 0, startMinutes = 0, endHours = 0, endMinutes = 0;
  ASSERT_EQ(std::sscanf(hours.c_str(), "%d:%d-%d:%d", &startHours, &startMinutes, &endHours, &endMinutes), 4) << hours;
  const std::time_t now = engine::clock::nowSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  const int minute = local.tm_hour * 60 + local.tm_min;
  EXPECT_LE(startHours * 60 + startMinutes, minute);
  // Plain minutes since midnight, with no wrap: at 23:30 the end must be past 24:30, so an end
  // written as 00:45 would fail.
  EXPECT_GT(endHours * 60 + endMinutes - minute, 60);
}

}  // namespace
}  // namespace server

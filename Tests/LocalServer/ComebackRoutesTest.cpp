/*
 * Checks the tasks given to a player who returns after a week or more: who gets them, the gift
 * that is claimed once, the tasks for days and hands, and the end of the period. Time is simulated
 * and moved by whole days, so the order of logins, clock steps and info() calls decides each
 * result. info() fetches the task list, claim() asks for one reward, and the static helpers look
 * up a task in an answer already received.
 */
#include <gmock/gmock.h>

#include "Engine/core/Clock.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

constexpr float Day = 24 * 3600;

struct ComebackRoutesTest : WebServerFixture {
  // A fixed start keeps the distance to the next midnight the same on every run.
  ComebackRoutesTest() { engine::clock::simulate(1'715'745'600'000); }

  Value info(const char* afterLogin = "1") { return post("/task/backuser/info", {{"islogin", afterLogin}}); }
  Value claim(int type, int id) {
    return post("/task/backuser/reward", {{"tasktype", std::to_string(type)}, {"taskid", std::to_string(id)}});
  }
  static Value groupOf(const Value& answer, int type) {
    for (const Value& group : answer["alltasklist"].asList()) {
      if (group["tasktype"].asInt() == type) return group;
    }
    return {};
  }
  static Value taskOf(const Value& answer, int type, int id) {
    for (const Value& task : groupOf(answer, type)["tasklist"].asList()) {
      if (task["taskid"].asInt() == id) return task;
    }
    return {};
  }
  // 0 is not yet due, 1 is ready to claim, 2 is claimed.
  static int statusOf(const Value& answer, int type, int id) {
    return taskOf(answer, type, id)["rewardstatus"].asInt();
  }
  // A guest who played once and comes back after a week away.
  Account& returningGuest() {
    logInAsGuest();
    engine::clock::advanceFrame(7 * Day);
    return logInAsGuest();
  }
};

TEST_F(ComebackRoutesTest, OnlyAPlayerBackFromAnAbsenceHasIt) {
  logInAsGuest();
  EXPECT_EQ(info()["code"].asInt(), 4100) << "a new player";
  engine::clock::advanceFrame(6 * Day);
  logInAsGuest();
  EXPECT_EQ(info("0")["code"].asInt(), 4100) << "six days away are no absence";
  engine::clock::advanceFrame(7 * Day);
  logInAsGuest();
  const Value back = info();
  EXPECT_EQ(back["code"].asInt(), 0);
  EXPECT_EQ(back["popstatus"].asInt(), 1);
  // Skips the ten characters of the date and the separator: the period begins at midnight, not at
  // the moment of the login.
  EXPECT_EQ(back["begintime"].asString().substr(11), "00:00:00");
}

TEST_F(ComebackRoutesTest, TheGiftIsClaimedOnceAndItsBeansAreKept) {
  const Account& player = returningGuest();
  // Copied now, because the claim changes the balance and the account is looked up again by id
  // after the restart.
  const uint64_t id = player.id;
  const int64_t beans = player.beans;
  const Value first = info();
  EXPECT_EQ(first["showstatus"].asInt(), 1);
  EXPECT_EQ(first["popstatus"].asInt(), 1) << "the day's first login, with the gift to claim";
  EXPECT_EQ(info()["popstatus"].asInt(), 0) << "once a day";
  EXPECT_EQ(first["alltasklist"].asList().size(), 4U);
  EXPECT_EQ(statusOf(first, 1, 101), 1);

  const Value claimed = claim(1, 101);
  ASSERT_EQ(claimed["code"].asInt(), 0);
  const Value beanLine = claimed["proplist"].asList().front();
  EXPECT_EQ(beanLine["propid"].asInt(), 800);
  EXPECT_EQ(beanLine["propchg"].asInt64(), 20000);
  EXPECT_EQ(beanLine["propnum"].asInt64(), beans + 20000);
  EXPECT_EQ(claim(1, 101)["code"].asInt(), 4103);

  restart();
  logInAsGuest();
  EXPECT_EQ(world->accounts.find(id)->beans, beans + 20000);
  EXPECT_EQ(statusOf(info(), 1, 101), 2);
}

TEST_F(ComebackRoutesTest, ClaimsNotDueOrUnknownAreRefused) {
  returningGuest();
  info();
  // 4102 is for a task that exists but is not due, 4101 for a pair that does not exist: 301
  // belongs to type 3, not 2.
  for (const auto& [type, id, code] :
       {std::tuple{2, 202, 4102}, {3, 301, 4102}, {4, 401, 4102}, {2, 301, 4101}, {9, 101, 4101}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(claim(type, id)["code"].asInt(), code);
  }
}

TEST_F(ComebackRoutesTest, LoginDaysAndHandsCountUntilTheSeventhDay) {
  Account& player = returningGuest();
  info();
  EXPECT_EQ(taskOf(info(), 2, 201)["extratag"].asInt(), 1) << "the first day is today";
  engine::clock::advanceFrame(Day);
  info();
  engine::clock::advanceFrame(Day);
  const Value third = info();
  EXPECT_EQ(statusOf(third, 2, 203), 1);
  EXPECT_EQ(statusOf(third, 2, 204), 0);
  EXPECT_EQ(statusOf(third, 4, 401), 1) << "three days come";

  // Three hands end, but the escaped one does not count, so the progress is 2 of 3.
  world->handFinished(player, {.place = 1, .score = 3, .won = true});
  world->handFinished(player, {.place = 4, .score = -3});
  world->handFinished(player, {.escaped = true});
  const Value counted = info();
  EXPECT_EQ(taskOf(counted, 3, 301)["progress"].asInt(), 2);
  EXPECT_EQ(taskOf(counted, 3, 301)["target"].asInt(), 3);
  EXPECT_EQ(statusOf(counted, 3, 303), 1);
  EXPECT_EQ(statusOf(counted, 3, 302), 0);
  EXPECT_EQ(claim(4, 401)["proplist"].asList().front()["propid"].asInt(), 3004);

  // Two days have passed since the return, so five more make this the eighth day. Even 303, ready
  // above, can no longer be claimed.
  engine::clock::advanceFrame(5 * Day);
  EXPECT_EQ(info()["code"].asInt(), 4100);
  EXPECT_EQ(claim(3, 303)["code"].asInt(), 4100);
}

}  // namespace
}  // namespace server

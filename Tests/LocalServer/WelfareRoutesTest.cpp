/*
 * Drives the task, sign-in, invitation and gift routes as a player's requests would, and checks
 * both the replies and the account's beans. A request goes straight to the handler registered for
 * its path, with no network between, while finished hands go through the world to the listeners
 * that the routes registered. The two meet in the account and in the simulated clock, so the order
 * of requests, hands and clock steps within a test decides what it sees. A refusal shows as a
 * nonzero `code` in the reply, and most refusals are followed or preceded by a claim that pays, to
 * pin down the condition between them.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Welfare.h"
#include "Tests/support/TemporaryFolder.h"
#include "Tests/support/TimeZone.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

// In seconds, the unit in which the clock is advanced and read here; only `simulate` takes
// milliseconds.
constexpr int64_t Day = 24 * 3600;

// GoogleTest builds a new one for each test, so accounts, claims and the clock's start do not
// carry over from one test to the next.
struct WelfareRoutesTest : testing::Test {
  WelfareRoutesTest() {
    // Wednesday 2 December 2026, 01:00 UTC.
    engine::clock::simulate(1'796'173'200'000);
    addTaskRoutes(routes);
    addSignInRoutes(routes);
    addInviteRoutes(routes);
    addGiftRoutes(routes);
    EXPECT_TRUE(world.accounts.open(folder.path() + "accounts.db"));
    // Must follow the four calls above, which fill `routes.afterHand`: a listener registered after
    // this copy would not hear of the hands that `play` finishes.
    for (HandListener& listener : routes.afterHand) world.afterHand.push_back(listener);
  }
  // Finds the device's account or creates it, so asking twice for one device gives one account
  // rather than two. The "guest:" identity is also what lets the offer of an upgrade appear.
  Account& player(const std::string& device = "d") {
    Account* found = world.accounts.findByIdentity("guest:" + device);
    Account& account = found ? *found : world.accounts.create("guest:" + device, "游客");
    EXPECT_TRUE(world.accounts.save(account));
    return account;
  }
  // Calls the handler for a path and then saves the account, as each request may have changed it.
  // An unregistered path makes `at` throw, which fails the test instead of passing as an empty
  // answer.
  Value ask(Account& account, const std::string& path, std::multimap<std::string, std::string> parameters = {}) {
    Call call{world, std::move(parameters), &account};
    const Value answer = routes.forPlayer.at(path)(call);
    EXPECT_TRUE(world.accounts.save(account));
    return answer;
  }
  // The sign of the score decides the result: the default 1 is a win, while -2 or 0 is a hand
  // played but not won. Unlike `ask`, it does not save the account itself.
  void play(Account& account, int hands, int score = 1) {
    for (int hand = 0; hand < hands; ++hand)
      world.handFinished(account, {.place = 1, .score = score, .won = score > 0});
  }
  static Value taskOf(const Value& list, int id) {
    for (const Value& task : list["tasks"].asList()) {
      if (task["id"].asInt() == id) return task;
    }
    return {};
  }
  // Gives -1 for an offer that is not in the list, which keeps "not offered" apart from the
  // statuses 0 and 1.
  static int statusOf(const Value& offers, int id) {
    for (const Value& offer : offers["frees"].asList()) {
      if (offer["id"].asInt() == id) return offer["status"].asInt();
    }
    return -1;
  }

  // The folder is declared before the world because members are destroyed in reverse order: the
  // world, whose accounts are opened on a file in the folder, goes first.
  TemporaryFolder folder;
  Routes routes;
  World world;
};

TEST_F(WelfareRoutesTest, TasksCountTheDaysHandsAndPayOnceWhenDone) {
  Account& me = player();
  EXPECT_EQ(ask(me, "/task/reward/v2", {{"id", "101"}})["code"].asInt(), 2502) << "not played yet";
  // One lost hand and one escape tell the counters apart: 101 and 102 reach 1 by the lost hand
  // alone, and 103, which wants wins, stays at 0.
  play(me, 1, -2);
  world.handFinished(me, {.escaped = true});
  const Value list = ask(me, "/task/info/v2");
  EXPECT_EQ(taskOf(list, 101)["num"].asInt(), 1) << "an escape counts for nothing";
  EXPECT_EQ(taskOf(list, 102)["num"].asInt(), 1);
  EXPECT_EQ(taskOf(list, 103)["num"].asInt(), 0) << "a lost hand is no win";

  const int64_t before = me.beans;
  const Value paid = ask(me, "/task/reward/v2", {{"id", "101"}});
  EXPECT_EQ(paid["code"].asInt(), 0);
  EXPECT_EQ(paid["reward"][std::to_string(prop::Beans)].asInt64(), 500);
  EXPECT_EQ(taskOf(paid, 101)["status"].asInt(), 1);
  EXPECT_EQ(me.beans, before + 500);
  EXPECT_EQ(ask(me, "/task/reward/v2", {{"id", "101"}})["code"].asInt(), 2503);
  EXPECT_EQ(me.beans, before + 500) << "a repeated claim pays nothing";
  EXPECT_EQ(ask(me, "/task/reward/v2", {{"id", "201"}})["code"].asInt(), 2501) << "a member task is not a game task";

  // From 01:00 on the 2nd to 01:00 on the 3rd. Both the count and the paid mark must go, or the
  // task could not be earned again.
  engine::clock::advanceFrame(Day);
  EXPECT_EQ(taskOf(ask(me, "/task/info/v2"), 101)["num"].asInt(), 0) << "a new day starts afresh";
  EXPECT_EQ(taskOf(ask(me, "/task/info/v2"), 101)["status"].asInt(), 0);
}

TEST_F(WelfareRoutesTest, MemberTasksPayOnlyMembers) {
  Account& me = player();
  play(me, 3);
  EXPECT_EQ(ask(me, "/task/vip/reward", {{"id", "201"}})["code"].asInt(), 2504);
  // The hands are counted for a player who is no member too; it is the payment that membership
  // decides.
  ASSERT_EQ(taskOf(ask(me, "/task/vip/info"), 201)["num"].asInt(), 3);
}

TEST_F(WelfareRoutesTest, TheShareAndChargeOffersPayOnceADay) {
  Account& me = player();
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1005), 0);
  EXPECT_EQ(ask(me, "/freemoney/share")["money"].asInt(), 2000);
  EXPECT_EQ(ask(me, "/freemoney/share")["code"].asInt(), 2505);
  // Status 1 here means taken for today; a day later the offer is back at 0.
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1005), 1);
  EXPECT_EQ(ask(me, "/freemoney/purchase")["code"].asInt(), 2506) << "nothing paid today";
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1001), 0) << "a guest may upgrade";
  engine::clock::advanceFrame(Day);
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1005), 0);
}

TEST_F(WelfareRoutesTest, TheWeekTrialNeedsTwentyHandsOnTheMemberDay) {
  Account& me = player();
  EXPECT_EQ(ask(me, "/reward/weekvip")["code"].asInt(), 2507);
  play(me, 20);
  // For this offer 1 comes before the claim, once the twenty hands are played, and after it the
  // offer leaves the list. The fixture's date, a Wednesday, matters: the test does not move the
  // clock.
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1008), 1);
  EXPECT_EQ(ask(me, "/reward/weekvip")["vipinfo"]["viptype"].asInt(), 3);
  EXPECT_EQ(ask(me, "/reward/weekvip")["code"].asInt(), 2507) << "once";
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1008), -1) << "a member is not offered it";
}

TEST_F(WelfareRoutesTest, SigningInPaysOnceADayAndTheStreakBoxesOnce) {
  Account& me = player();
  const int64_t start = me.beans;
  const Value first = ask(me, "/sign/v2");
  EXPECT_EQ(first["money"].asInt64(), 1000);
  EXPECT_EQ(first["signinfo"]["signdays"].asInt(), 1);
  EXPECT_EQ(ask(me, "/sign/v2")["code"].asInt(), 2601);
  EXPECT_EQ(me.beans, start + 1000);
  EXPECT_EQ(statusOf(ask(me, "/freemoney/info"), 1004), 1);
  // Signs in on the 3rd, 4th and 5th, which makes a streak of four with the 2nd. The step after
  // the loop brings the 6th and the fifth day in a row, the first to open a box.
  for (int day = 2; day <= 4; ++day) {
    engine::clock::advanceFrame(Day);
    EXPECT_TRUE(ask(me, "/sign/v2")["rewardlist"].asList().empty());
  }
  engine::clock::advanceFrame(Day);
  const Value fifth = ask(me, "/sign/v2");
  // Stops the test on an empty list, since `front` below needs an element.
  ASSERT_EQ(fifth["rewardlist"].asList().size(), 1u);
  EXPECT_EQ(fifth["rewardlist"].asList().front().asInt(), 1);
  // The day's own 1000 and the first box's 3000 come in one sum.
  EXPECT_EQ(fifth["money"].asInt64(), 1000 + 3000);
  EXPECT_EQ(fifth["signinfo"]["maxreward"].asInt(), 1);
}

TEST_F(WelfareRoutesTest, AReSignTakesACardForTheLatestMissedDayWithinTheAllowance) {
  Account& me = player();
  ask(me, "/sign/v2");  // The 2nd.
  engine::clock::advanceFrame(3 * Day);
  ask(me, "/sign/v2");  // The 5th: the 1st, 3rd and 4th are missed.
  EXPECT_EQ(ask(me, "/retroactive/v2")["code"].asInt(), 2604) << "no card";
  me.prop(prop::SignInCard) = 5;
  const Value resigned = ask(me, "/retroactive/v2");
  // The latest gap is filled first. With the 4th signed, the streak that ends today is the 4th and
  // 5th, hence 2 and not the 3 days signed in all; the 2nd joins it only once the 3rd is filled.
  EXPECT_EQ(resigned["signday"].asInt(), 4);
  EXPECT_EQ(resigned["signinfo"]["signdays"].asInt(), 2);
  EXPECT_EQ(me.prop(prop::SignInCard), 4);
  EXPECT_EQ(ask(me, "/retroactive/v2")["signday"].asInt(), 3);
  EXPECT_EQ(ask(me, "/retroactive/v2")["signday"].asInt(), 1);
  // Three re-signs out of five cards, so the refusal is not the 2604 of an empty hand.
  EXPECT_EQ(ask(me, "/retroactive/v2")["code"].asInt(), 2602) << "nothing left to re-sign";
  const Value info = ask(me, "/signinfo/v2");
  EXPECT_EQ(info["signinfo"]["signdetail"].asList().size(), 5u);
  EXPECT_EQ(info["signinfo"]["resignleftday"].asInt(), 0);
  EXPECT_EQ(info["signinfo"]["maxreward"].asInt(), 1) << "the five days reached the first box";
}

// The sign-in's day begins at midnight on the machine's clock, and its time is written on that clock.
TEST_F(WelfareRoutesTest, TheSignInsDayAndTimeAreOnTheMachinesClock) {
  // Five hours behind UTC in December, so the fixture's 01:00 UTC on the 2nd is 20:00 on the 1st
  // here.
  const TimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
  Account& me = player();
  engine::clock::advanceFrame(4 * 3600);  // 00:00 in New York, where it was the 1st until now.
  const Value first = ask(me, "/sign/v2");
  EXPECT_EQ(first["signinfo"]["time"].asString(), "2026-12-02 00:00:00");
  EXPECT_EQ(ask(me, "/sign/v2")["code"].asInt(), 2601);
  // By now it is 04:59 UTC on the 3rd. A day counted in UTC would have turned at 19:00 in New York
  // and let this sign-in through.
  engine::clock::advanceFrame(Day - 60);  // 23:59, still the 2nd.
  EXPECT_EQ(ask(me, "/sign/v2")["code"].asInt(), 2601);
  engine::clock::advanceFrame(60);
  const Value second = ask(me, "/sign/v2");
  EXPECT_EQ(second["code"].asInt(), 0);
  EXPECT_EQ(second["signinfo"]["time"].asString(), "2026-12-03 00:00:00");
  EXPECT_EQ(second["signinfo"]["signdays"].asInt(), 2);
}

TEST_F(WelfareRoutesTest, DaysBeforeTheAccountExistedAreNotMissed) {
  Account& me = player();
  // Without this visit the 1st would count as missed, as in the re-sign test above, where the
  // account has no first day noted.
  welfare::noteVisit(me, engine::clock::nowSeconds() / Day);  // Its first login, on the 2nd.
  EXPECT_EQ(ask(me, "/signinfo/v2")["signinfo"]["firstday"].asInt(), 2);
  ask(me, "/sign/v2");
  engine::clock::advanceFrame(2 * Day);
  ask(me, "/sign/v2");  // The 4th: only the 3rd is missed.
  me.prop(prop::SignInCard) = 5;
  EXPECT_EQ(ask(me, "/retroactive/v2")["signday"].asInt(), 3);
  EXPECT_EQ(ask(me, "/retroactive/v2")["code"].asInt(), 2602) << "the 1st came before the account";
}

TEST_F(WelfareRoutesTest, AnInvitationCodeIsAnotherAccountsNumberEnteredOnce) {
  Account& inviter = player("a");
  Account& me = player("b");
  Account& other = player("c");
  // Gives only the reply's code, so that each line below is one attempt by an account, a code and
  // a device.
  const auto enter = [&](Account& who, const std::string& code, const std::string& device) {
    return ask(who, "/verifyinvitecode", {{"invitecode", code}, {"deviceid", device}})["code"].asInt();
  };
  EXPECT_EQ(enter(me, std::to_string(me.id), "dev-b"), 2702) << "his own";
  EXPECT_EQ(enter(me, "999999999", "dev-b"), 2703) << "nobody's";
  EXPECT_EQ(enter(me, std::to_string(inviter.id) + " OR 1", "dev-b"), 2701) << "only a decimal number";
  EXPECT_EQ(enter(me, "", "dev-b"), 2701);
  const int64_t before = me.beans;
  // The four refusals before used up neither the account nor the device, so the same pair still
  // succeeds.
  EXPECT_EQ(enter(me, std::to_string(inviter.id), "dev-b"), 0);
  EXPECT_EQ(me.beans, before + 3000);
  EXPECT_EQ(enter(me, std::to_string(other.id), "dev-b"), 2704) << "once per account";
  EXPECT_EQ(enter(other, std::to_string(inviter.id), "dev-b"), 2704) << "once per device";
  // Status 3 goes with a used device though the account is fresh; 2, on the next line, with a used
  // account though the device is fresh.
  EXPECT_EQ(ask(other, "/invitestatus", {{"deviceid", "dev-b"}})["status"].asInt(), 3);
  EXPECT_EQ(ask(me, "/invitestatus", {{"deviceid", "dev-x"}})["status"].asInt(), 2);

  Account& reread = *world.accounts.find(inviter.id);
  Value info = ask(reread, "/inviteinfo/v2");
  EXPECT_EQ(info["status"].asInt(), 1);
  EXPECT_EQ(info["num"].asInt(), 0);
  EXPECT_EQ(ask(reread, "/invitereward")["code"].asInt(), 2705);
  // Wins, by the default score. Four leave the invited player in the inviter's list with his
  // count; the fifth takes him off it and adds one packet to `num`.
  play(me, 4);
  EXPECT_EQ(ask(reread, "/inviteinfo/v2")["invitelist"].asList().front()["games"].asInt(), 4);
  play(me, 1);
  info = ask(reread, "/inviteinfo/v2");
  EXPECT_EQ(info["num"].asInt(), 1) << "five wins open the packet";
  EXPECT_TRUE(info["invitelist"].asList().empty());
  EXPECT_EQ(ask(reread, "/invitereward")["money"].asInt64(), 5000);
  EXPECT_EQ(ask(reread, "/invitereward")["code"].asInt(), 2705) << "paid once";
  EXPECT_EQ(ask(reread, "/inviteshareinfo")["rewardedmoney"].asInt64(), 5000);
}

TEST_F(WelfareRoutesTest, TheQuestionPackAndBoxEachPayOnce) {
  Account& me = player();
  const Value question = ask(me, "/questions/weekly/info");
  ASSERT_FALSE(question["choicelist"].asList().empty());
  EXPECT_TRUE(question["choicedidlist"].asList().empty());
  // Taken from the reply, so the test holds whichever question is being asked that week.
  const int right = question["rightid"].asInt();
  // An id that is not among the choices is refused without spending the answer: the right one
  // still pays below.
  EXPECT_EQ(ask(me, "/questions/weekly/answer", {{"id", "99"}})["code"].asInt(), 2802);
  const int64_t before = me.beans;
  const Value answered = ask(me, "/questions/weekly/answer", {{"id", std::to_string(right)}});
  EXPECT_EQ(answered["result"].asInt(), 0);
  EXPECT_EQ(me.beans, before + 2000);
  EXPECT_EQ(ask(me, "/questions/weekly/answer", {{"id", std::to_string(right)}})["code"].asInt(), 2801);
  EXPECT_EQ(ask(me, "/questions/weekly/info")["choicedidlist"].asList().size(), 1u);

  EXPECT_TRUE(ask(me, "/giftpack/config")["rewardvalid"].asBool());
  EXPECT_EQ(ask(me, "/giftpack/reward")["code"].asInt(), 0);
  EXPECT_EQ(ask(me, "/giftpack/reward")["code"].asInt(), 2803);
  EXPECT_FALSE(ask(me, "/giftpack/config")["rewardvalid"].asBool());
  engine::clock::advanceFrame(Day);
  EXPECT_TRUE(ask(me, "/giftpack/config")["rewardvalid"].asBool()) << "a new day";

  const std::string box = ask(me, "/share/gamesurprise/cfg")["id"].asString();
  // A wrong id does not use up the box either. Once it is opened, both the reward and the
  // configuration answer 2804.
  EXPECT_EQ(ask(me, "/share/gamesurprise/reward", {{"id", "other"}})["code"].asInt(), 2805);
  EXPECT_EQ(ask(me, "/share/gamesurprise/reward", {{"id", box}})["code"].asInt(), 0);
  EXPECT_EQ(ask(me, "/share/gamesurprise/reward", {{"id", box}})["code"].asInt(), 2804);
  EXPECT_EQ(ask(me, "/share/gamesurprise/cfg")["code"].asInt(), 2804);
}

}  // namespace
}  // namespace server

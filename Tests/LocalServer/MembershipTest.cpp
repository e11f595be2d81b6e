/*
 * Checks membership first as plain day arithmetic on a State, then through the web routes that
 * show it and pay its benefits. Days are whole numbers, and an end day still belongs to the
 * membership. The route tests change the account directly with the grant and save functions and
 * then post as the logged-in player, so the server must see those changes at once. Moving a stored
 * day or time back stands for time that has passed.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "Engine/core/Clock.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/web/WebServer.h"
#include "LocalServer/web/routes/Membership.h"
#include "Tests/support/TemporaryFolder.h"

namespace server {
namespace {

using engine::Value;
namespace vip = membership;

TEST(Membership, GrowthRunsWithTheDaysOfEachKindAndNeverGoesBelowZero) {
  // Growth counts from pointsDay up to, but not including, the day asked for. At day 115 that is
  // 100 to 104 as year days, 105 to 109 as month days and 110 to 114 as lapsed days.
  const vip::State year{.endDay = 109, .yearEndDay = 104, .points = 100, .pointsDay = 100};
  EXPECT_EQ(vip::growthOf(year, 100), 100);
  // Five year days, five month days, then five lapsed ones.
  EXPECT_EQ(vip::growthOf(year, 115), 100 + 5 * vip::YearGrowth + 5 * vip::MonthGrowth - 5 * vip::LapsedLoss);
  // The losses of a long lapse outweigh the points, and the result stops at 0.
  EXPECT_EQ(vip::growthOf(year, 10000), 0);
  EXPECT_EQ(vip::growthOf(vip::State{.points = 40}, 10000), 40) << "no one loses points who never was a member";
}

TEST(Membership, TheKindAndLevelFollowTheDays) {
  const vip::State never;
  EXPECT_EQ(vip::levelOf(never, 0), 0);
  EXPECT_EQ(vip::typeOf(never, 0), vip::Lapsed);

  const vip::State month{.endDay = 30, .pointsDay = 0};
  // The end day is inclusive: day 30 is still a member's day, day 31 is not.
  EXPECT_EQ(vip::typeOf(month, 30), vip::Month);
  EXPECT_EQ(vip::typeOf(month, 31), vip::Lapsed);
  EXPECT_EQ(vip::levelOf(month, 0), 1);
  // Twenty days of month growth, from pointsDay 0, raise the level without any save in between.
  EXPECT_EQ(vip::levelOf(month, 20), 2) << "200 points reach level 2";

  // Points far past the last step stay at the highest level.
  const vip::State top{.endDay = 5, .points = 1'000'000};
  EXPECT_EQ(vip::levelOf(top, 0), vip::Levels);
  EXPECT_EQ(vip::typeOf(vip::State{.endDay = 5, .trial = true}, 5), vip::Trial);
  EXPECT_EQ(vip::typeOf(vip::State{.endDay = 5, .yearEndDay = 5}, 5), vip::Year);
}

TEST(Membership, EveryLevelHasEachPrivilegeAndNoOtherLevelHasAny) {
  for (int level = 1; level <= vip::Levels; ++level) {
    EXPECT_GT(vip::figureOf(level, vip::ReliefBonus).times, 0);
    EXPECT_GT(vip::figureOf(level, vip::PurchaseBonus).per, 0);
    EXPECT_GT(vip::figureOf(level, vip::SignInBonus).money, 0);
    EXPECT_GT(vip::figureOf(level, vip::GiftBag).money, 0);
  }
  EXPECT_GT(vip::figureOf(9, vip::PurchaseBonus).per, vip::figureOf(1, vip::PurchaseBonus).per);
  // 0 and 10 lie just outside the levels 1 to 9 and get an empty figure, not that of a neighbour.
  for (const int level : {0, 10}) EXPECT_EQ(vip::figureOf(level, vip::GiftBag).money, 0);
  // A quarter of 2^50 is 2^48, which needs 64-bit arithmetic throughout. A negative amount gives 0
  // and not a negative bonus.
  EXPECT_EQ(vip::percentOf(int64_t{1} << 50, 25), int64_t{1} << 48);
  EXPECT_EQ(vip::percentOf(-500, 10), 0);
}

TEST(Membership, PackagesExtendAMembershipAndUpgradeATrialOnce) {
  Account account;
  const int64_t today = vip::today();
  EXPECT_TRUE(vip::startTrial(account));
  // Today is the first day of the trial, hence the minus one.
  EXPECT_EQ(vip::stateOf(account).endDay, today + vip::TrialDays - 1);
  EXPECT_FALSE(vip::startTrial(account)) << "a member starts no trial";
  EXPECT_FALSE(vip::grantMonths(account, 0));
  EXPECT_TRUE(vip::isTrialMember(vip::stateOf(account), today)) << "nothing bought makes no full member";

  // The result tells whether a trial was upgraded, not whether time was added: the year below
  // returns false and still moves the end day.
  EXPECT_TRUE(vip::grantMonths(account, 1)) << "a trial becomes a full membership";
  // The trial days left are kept and the month is added behind them.
  EXPECT_EQ(vip::stateOf(account).endDay, today + vip::TrialDays - 1 + vip::DaysPerMonth);
  EXPECT_FALSE(vip::grantYears(account, 1));
  const vip::State state = vip::stateOf(account);
  EXPECT_EQ(vip::typeOf(state, today), vip::Year);
  EXPECT_EQ(state.endDay, today + vip::TrialDays - 1 + vip::DaysPerMonth + vip::DaysPerYear);

  Account lapsed;
  vip::save(lapsed, vip::State{.endDay = today - 100});
  vip::grantMonths(lapsed, 2);
  // Counting starts from yesterday, so today is the first of the new days and the 100 days missed
  // are not filled in.
  EXPECT_EQ(vip::stateOf(lapsed).endDay, today - 1 + 2 * vip::DaysPerMonth) << "a lapsed one starts again today";
}

struct MemberRoutesTest : testing::Test {
  // The accounts must be open before the guest login, which creates the player and sets the cookie
  // for later posts.
  MemberRoutesTest() {
    EXPECT_TRUE(world.accounts.open(folder.path() + "accounts.db"));
    EXPECT_TRUE(web.start(0));
    player = world.accounts.find(post("/guestlogin/v2", {{"deviceid", "d"}})["id"].asInt());
  }

  Value post(const std::string& path, const httplib::Params& parameters = {}) {
    // A new client is made for each request, so the session has to be carried over by hand.
    const auto response = httplib::Client(world.webAddress).Post(path, {{"Cookie", cookie}}, parameters);
    if (response->has_header("Set-Cookie")) cookie = response->get_header_value("Set-Cookie");
    return engine::parseJson(response->body);
  }
  int codeOf(const std::string& path) { return post(path)["code"].asInt(); }

  // Members are destroyed in reverse order: the server goes before the world it was given, and the
  // folder with the database goes last.
  TemporaryFolder folder;
  World world;
  WebServer web{world};
  // The session of whoever logged in last; another guest login makes later posts act for that
  // player.
  std::string cookie;
  Account* player = nullptr;
};

TEST_F(MemberRoutesTest, TheConfigurationShowsNineLevelsWithTheirBags) {
  const Value config = post("/vip/config");
  ASSERT_EQ(config["detail"].asList().size(), size_t{vip::Levels});
  ASSERT_EQ(config["vippoint"].asList().size(), size_t{vip::Levels});
  const Value& top = config["detail"].asList().back();
  ASSERT_EQ(top.asList().size(), size_t{4});
  // The position in the list tells the privilege: 1 is the purchase bonus, 3 the gift bag.
  EXPECT_EQ(top.asList()[1]["per"].asInt(), vip::figureOf(9, vip::PurchaseBonus).per);
  EXPECT_EQ(top.asList()[3]["money"].asInt64(), vip::figureOf(9, vip::GiftBag).money);
  EXPECT_FALSE(top.asList()[3]["props"].asList().empty());
}

TEST_F(MemberRoutesTest, TheGiftBagPaysAMemberOnceAWeek) {
  EXPECT_EQ(codeOf("/vip/award"), 1601);
  vip::grantMonths(*player, 1);
  const int64_t beans = player->beans;
  const Value paid = post("/vip/award");
  ASSERT_EQ(paid["code"].asInt(), 0);
  EXPECT_EQ(player->beans, beans + vip::figureOf(1, vip::GiftBag).money);
  // The reply gives the new balance, not the amount paid.
  EXPECT_EQ(paid["proplist"].asList().front()["propnum"].asInt64(), player->beans);
  EXPECT_EQ(player->prop(1009), 1);
  EXPECT_TRUE(post("/vip/config")["haveaward"].asBool());

  // A second claim has its own code, apart from the 1601 of a non-member, and pays nothing.
  EXPECT_EQ(codeOf("/vip/award"), 1602);
  EXPECT_EQ(player->beans, beans + vip::figureOf(1, vip::GiftBag).money);
}

TEST_F(MemberRoutesTest, ATrialMembersBagWaitsInThePigUntilHeBuysAMembership) {
  EXPECT_EQ(codeOf("/trivalvip/info"), 1603);
  vip::startTrial(*player);
  const int64_t beans = player->beans;
  ASSERT_EQ(codeOf("/vip/award"), 0);
  // The claim succeeds, yet the beans go to the pig and the balance stays.
  EXPECT_EQ(player->beans, beans);

  Value pig = post("/trivalvip/info");
  EXPECT_EQ(pig["hasreward"].asInt(), 0);
  EXPECT_EQ(pig["totalmoney"].asInt64(), vip::figureOf(1, vip::GiftBag).money);
  EXPECT_EQ(pig["moneylist"].asList().front()["desc"].asString(), "会员礼包");
  // 1604 means there is a bag but no full membership yet; 1605, further down, means there is
  // nothing left to collect.
  EXPECT_EQ(codeOf("/trivalvip/reward"), 1604);

  vip::grantMonths(*player, 1);
  EXPECT_EQ(post("/trivalvip/info")["hasreward"].asInt(), 1);
  const Value reward = post("/trivalvip/reward");
  ASSERT_EQ(reward["code"].asInt(), 0);
  EXPECT_EQ(player->beans, beans + vip::figureOf(1, vip::GiftBag).money);
  EXPECT_EQ(player->prop(1009), 1);
  EXPECT_EQ(codeOf("/trivalvip/reward"), 1605);
  EXPECT_EQ(player->beans, beans + vip::figureOf(1, vip::GiftBag).money);
  EXPECT_EQ(post("/trivalvip/info")["hasreward"].asInt(), 0);
}

TEST_F(MemberRoutesTest, APigLeftADayComesByMailAndOneOfARunOutTrialIsGone) {
  vip::startTrial(*player);
  ASSERT_EQ(codeOf("/vip/award"), 0);
  vip::grantMonths(*player, 1);
  vip::State state = vip::stateOf(*player);
  // Makes the upgrade look PigCollectSeconds old. The state is a copy, so it has to be saved back.
  state.fullSince -= vip::PigCollectSeconds;
  vip::save(*player, state);
  // Counted before the info request, as the bag's mail must appear between the two listings.
  const size_t mails = post("/mail/list/v2", {{"ver", "0"}, {"needlist", "1"}})["list"].asList().size();
  const Value pig = post("/trivalvip/info");
  EXPECT_EQ(pig["hasreward"].asInt(), 0);
  EXPECT_EQ(pig["totalmoney"].asInt64(), 0);
  const Value box = post("/mail/list/v2", {{"ver", "0"}, {"needlist", "1"}});
  ASSERT_EQ(box["list"].asList().size(), mails + 1);
  EXPECT_EQ(codeOf("/trivalvip/reward"), 1605) << "paid once, by mail";

  // A trial that ran out before anything was bought keeps nothing.
  Account& other = *world.accounts.find(post("/guestlogin/v2", {{"deviceid", "e"}})["id"].asInt());
  vip::startTrial(other);
  ASSERT_EQ(codeOf("/vip/award"), 0);
  vip::State ended = vip::stateOf(other);
  // Yesterday as the end day closes the trial before the months are granted, so this is a new
  // membership and not an upgrade that frees the bag.
  ended.endDay = vip::today() - 1;
  vip::save(other, ended);
  vip::grantMonths(other, 1);
  EXPECT_EQ(post("/trivalvip/info")["totalmoney"].asInt64(), 0);
  EXPECT_EQ(codeOf("/trivalvip/reward"), 1605);
}

TEST_F(MemberRoutesTest, TheInfoAndTheLoginTellTheMembership) {
  EXPECT_EQ(post("/vip/info")["viplevel"].asInt(), 0);
  vip::grantYears(*player, 1);
  const Value info = post("/vip/info");
  EXPECT_EQ(info["viptype"].asInt(), vip::Year);
  EXPECT_EQ(info["yearflag"].asInt(), 1);
  // Today counts as the first day of the year, so the last is today - 1 + DaysPerYear.
  EXPECT_EQ(info["vipendtime"].asString(), vip::dateOf(vip::today() - 1 + vip::DaysPerYear));
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "d"}})["vipinfo"]["viplevel"].asInt(), 1);
}

TEST_F(MemberRoutesTest, AMemberGetsMoreRelief) {
  vip::grantMonths(*player, 1);
  // Relief is for a player without beans. Level 1 adds its figures to the basic 3000 beans and 5
  // times.
  player->beans = 0;
  const Value relief = post("/freecharge");
  EXPECT_EQ(relief["presentmoney"].asInt64(), 3000 + vip::figureOf(1, vip::ReliefBonus).money);
  EXPECT_EQ(relief["totaltimes"].asInt(), 5 + vip::figureOf(1, vip::ReliefBonus).times);
}

// The seven days' trial is offered to one who has never been a member; a trial, or a membership bought, ends the offer.
TEST_F(MemberRoutesTest, TheWeekTrialIsOfferedOnlyToOneWhoNeverWasAMember) {
  EXPECT_TRUE(post("/vip/config")["isweekexper"].asBool());
  vip::startTrial(*player);
  EXPECT_FALSE(post("/vip/config")["isweekexper"].asBool());
  Account& other = *world.accounts.find(post("/guestlogin/v2", {{"deviceid", "e"}})["id"].asInt());
  vip::grantMonths(other, 1);
  vip::State lapsed = vip::stateOf(other);
  // The membership is over, but the stored state still shows that there was one.
  lapsed.endDay = vip::today() - 1;
  vip::save(other, lapsed);
  EXPECT_FALSE(post("/vip/config")["isweekexper"].asBool()) << "a lapsed member was one";
}

// A member wears the honour plate while his membership runs.
TEST_F(MemberRoutesTest, AMemberWearsTheHonourNameplate) {
  EXPECT_TRUE(post("/nameplate/info")["nameplateinfo"].asList().empty());
  vip::grantMonths(*player, 1);
  const Value worn = post("/nameplate/info");
  ASSERT_EQ(worn["nameplateinfo"].asList().size(), 1u);
  EXPECT_EQ(worn["nameplateinfo"].asList().front()["id"].asInt(), 1201);
}

// The chest stays two days from the first sight of it, with the seconds left; the map has no limit.
TEST_F(MemberRoutesTest, TheSecretChestCountsDownFromTheFirstSightAndTheMapStays) {
  // The clock stops at the login's time, within the cookie's life, and moves only as the test moves it.
  engine::clock::simulate(engine::clock::nowMillis());
  const Value first = post("/secret/task");
  ASSERT_EQ(first["taskinfolist"].asList().size(), 2u);
  const Value& chest = first["taskinfolist"].asList()[0];
  EXPECT_EQ(chest["duration"].asInt64(), 2 * 86400);
  EXPECT_GT(chest["weight"].asInt(), first["taskinfolist"].asList()[1]["weight"].asInt());
  EXPECT_LT(first["taskinfolist"].asList()[1]["duration"].asInt64(), 0) << "no limit: 0 would have run out";
  // The icon's address is absolute, and the client already holds the server part, so that part is
  // cut off to leave the path.
  const auto fetched =
      httplib::Client(world.webAddress).Get(chest["iconurl"].asString().substr(world.webAddress.size()));
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->status, 200) << "its picture is served";

  // The step is added to the simulated time: one day leaves 172800 - 86400 = 86400 seconds.
  engine::clock::simulate(engine::clock::nowMillis() + 86400 * 1000);
  EXPECT_EQ(post("/secret/task")["taskinfolist"].asList()[0]["duration"].asInt64(), 86400);
  engine::clock::simulate(engine::clock::nowMillis() + 86400 * 1000);
  const Value later = post("/secret/task");
  // At exactly two days the chest is gone, and the map moves up to index 0.
  ASSERT_EQ(later["taskinfolist"].asList().size(), 1u);
  EXPECT_LT(later["taskinfolist"].asList()[0]["duration"].asInt64(), 0);
}

}  // namespace
}  // namespace server

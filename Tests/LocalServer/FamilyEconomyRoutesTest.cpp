/*
 * Tests what a family's owner can do over HTTP: rename, enlarge, hand over or dissolve the family,
 * trade in its shop, claim the weekly welfare and send a recruiting horn. The fixture founds the
 * family before each test, and the tests then set coins, props, points or copper directly to stand
 * just inside or outside a limit. Account changes go through me(), while family changes go through
 * change(), which saves them, and are read back through family(). Weekly stock, welfare and
 * cool-downs depend on the simulated clock, which passDays moves on.
 */
#include <gmock/gmock.h>

#include "Engine/core/Base64.h"
#include "Engine/core/Clock.h"
#include "LocalServer/state/ComputerPlayers.h"
#include "LocalServer/state/Families.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using engine::Value;

// A guest who has founded a family of his own, and a computer player who has joined it.
struct FamilyEconomyRoutesTest : WebServerFixture {
  FamilyEconomyRoutesTest() {
    engine::clock::simulate(int64_t{1'767'000'000} * 1000);  // A Tuesday.
    Account& player = logInAsGuest();
    owner = player.id;
    player.coins = 5000;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    EXPECT_EQ(codeOf("/family/create", {{"name", "青龙会"}, {"short", "龙"}, {"cnt", "20"}}), 0);
    // The computer player joins on the invitation itself, with no further step, so each test
    // starts with two members.
    helper = computerPlayers(world->accounts).back();
    EXPECT_EQ(codeOf("/family/invite", {{"userid", std::to_string(helper)}}), 0);
  }

  // Looks the account up anew at each call and takes for granted that it exists. Being a
  // reference, it lets a test write to the server's account.
  Account& me() { return *world->accounts.find(owner); }
  // Changes the stored family directly, as the hands at the tables would.
  template <class Change>
  void change(Change change) {
    // The edit is made on a Families object local to this call, so save() has to follow it. The
    // owner must be in a family, as the result of of() is used unchecked.
    Families families(*world);
    change(*families.of(owner));
    families.save();
  }
  // Returns a copy, because the Families object it comes from ends with the call. Changing the
  // copy changes nothing stored, and a later check needs a new one.
  Family family() {
    Families families(*world);
    return *families.of(owner);
  }
  // The clock advances in seconds: 7 days are 604800, which a float holds exactly.
  static void passDays(int days) { engine::clock::advanceFrame(days * 86400.0f); }

  uint64_t owner = 0;
  uint64_t helper = 0;
};

TEST_F(FamilyEconomyRoutesTest, TheFirstRenameIsFreeAndTheNextIsPaid) {
  EXPECT_EQ(post("/family/info")["myfamily"]["namecostcoin"].asInt(), 0);
  // Three refusals: the name and short name it already has, a name of seven characters, and a
  // short name with a digit in it. None of them uses up the free rename, which still succeeds
  // below.
  EXPECT_EQ(codeOf("/family/modify/name", {{"name", "青龙会"}, {"short", "龙"}}), 1961);
  EXPECT_EQ(codeOf("/family/modify/name", {{"name", "七个汉字的家族"}, {"short", "龙"}}), 1962);
  EXPECT_EQ(codeOf("/family/modify/name", {{"name", "白虎堂"}, {"short", "a1"}}), 1963);
  const int64_t coins = me().coins;
  const Value free = post("/family/modify/name", {{"name", "白虎堂"}, {"short", "虎"}});
  EXPECT_EQ(free["code"].asInt(), 0);
  EXPECT_EQ(free["myfamily"]["name"].asString(), "白虎堂");
  EXPECT_EQ(me().coins, coins);
  // The price of the next rename is taken from the reply, so the test holds whatever the server
  // charges, as long as it is above 0.
  const int price = free["myfamily"]["namecostcoin"].asInt();
  EXPECT_GT(price, 0);
  me().coins = price - 1;
  EXPECT_EQ(codeOf("/family/modify/name", {{"name", "朱雀门"}, {"short", "ZQ"}}), 1965);
  // Exactly the price is enough and leaves a balance of 0, where one coin less was refused.
  me().coins = price;
  EXPECT_EQ(post("/family/modify/name", {{"name", "朱雀门"}, {"short", "ZQ"}})["balance"].asInt(), 0);
  EXPECT_EQ(family().log.back().value, "朱雀门");
}

TEST_F(FamilyEconomyRoutesTest, OnlyTheOwnerRunsTheFamily) {
  // Just the member's authority is lowered; the family's owner field still names him. The refusals
  // therefore show that the routes go by the authority.
  change([this](Family& family) { family.member(owner)->authority = family::Administrator; });
  for (const char* path : {"/family/modify/name", "/family/scaleup", "/family/dissolve", "/family/owner/transfer"}) {
    // One set of fields serves all four routes, so that a missing name or user is not what gets
    // them refused.
    EXPECT_EQ(codeOf(path, {{"name", "白虎堂"}, {"short", "虎"}, {"userid", std::to_string(helper)}}), 1960) << path;
  }
  EXPECT_EQ(family().name, "青龙会");
  EXPECT_EQ(family().status, family::Normal);
}

TEST_F(FamilyEconomyRoutesTest, GrowingTakesTheNextStepsCoinsUntilTheLast) {
  // Exactly the price of the first step, from the 20 places of the founding to 30. The coins in
  // the reply are the amount taken, as the account is left with 0.
  me().coins = 300;
  const Value grown = post("/family/scaleup");
  EXPECT_EQ(grown["maxcnt"].asInt(), 30);
  EXPECT_EQ(grown["coins"].asInt(), 300);
  EXPECT_EQ(me().coins, 0);
  EXPECT_EQ(codeOf("/family/scaleup"), 1965);
  // Enough for the two steps left, which end at 50. The next refusal is then 1966, for the limit,
  // and not 1965, for the coins.
  me().coins = 100000;
  EXPECT_EQ(codeOf("/family/scaleup"), 0);
  EXPECT_EQ(codeOf("/family/scaleup"), 0);
  EXPECT_EQ(codeOf("/family/scaleup"), 1966);
  EXPECT_EQ(family().maxMembers, 50);
}

TEST_F(FamilyEconomyRoutesTest, ATransferNeedsAContributingMemberAndCanBeTakenBack) {
  // A stranger and a member without enough points are refused with different codes; with 2000
  // points the same helper is accepted.
  EXPECT_EQ(codeOf("/family/owner/transfer", {{"userid", "12345"}}), 1969);
  EXPECT_EQ(codeOf("/family/owner/transfer", {{"userid", std::to_string(helper)}}), 1970);
  change([this](Family& family) { family.member(helper)->points = 2000; });
  const Value pending = post("/family/owner/transfer", {{"userid", std::to_string(helper)}});
  EXPECT_EQ(pending["status"].asInt(), family::ChangingOwner);
  // Exactly three days, 259200 seconds, can be expected because the simulated clock has not been
  // moved on since the request.
  EXPECT_EQ(pending["timeleft"].asInt(), 3 * 86400);
  EXPECT_EQ(pending["nextownerid"].asInt64(), static_cast<int64_t>(helper));
  // A pending transfer blocks a dissolution until it is taken back.
  EXPECT_EQ(codeOf("/family/dissolve"), 1967) << "one thing at a time";
  EXPECT_EQ(post("/family/owner/untransfer")["status"].asInt(), family::Normal);
  EXPECT_EQ(codeOf("/family/owner/untransfer"), 1968);
  EXPECT_EQ(family().owner, owner);
}

TEST_F(FamilyEconomyRoutesTest, ADissolutionIsLoggedAndCanBeTakenBack) {
  EXPECT_EQ(post("/family/dissolve")["status"].asInt(), family::Dissolving);
  EXPECT_EQ(post("/family/undissolve")["status"].asInt(), family::Normal);
  const Value log = post("/family/record")["familyrecord"];
  // At least two entries, one for the dissolution and one for taking it back; others may come
  // before them. The newest is last here, unlike in the exchange centre's records.
  ASSERT_GE(log.asList().size(), 2U);
  EXPECT_EQ(log.asList().back()["content1"].asString(), "撤销了解散家族");
  EXPECT_EQ(log.asList().back()["userid"].asInt64(), static_cast<int64_t>(owner));
}

TEST_F(FamilyEconomyRoutesTest, TheShopSellsForCopperWithinTheLevelAndTheWeeksStock) {
  // A horn costs 200 copper, so 450 pays for two and leaves 50, while three would take 600.
  change([this](Family& family) { family.member(owner)->copper = 450; });
  const Value shop = post("/family/shop/product/config");
  EXPECT_EQ(shop["familycopper"].asInt(), 450);
  EXPECT_EQ(shop["familylevel"].asInt(), 1);
  EXPECT_EQ(codeOf("/family/shop/product/exchange", {{"productid", "fs_kick"}, {"num", "1"}}), 2062) << "level 2";
  EXPECT_EQ(codeOf("/family/shop/product/exchange", {{"productid", "nothing"}, {"num", "1"}}), 2061);
  EXPECT_EQ(codeOf("/family/shop/product/exchange", {{"productid", "fs_horn"}, {"num", "0"}}), 2065);
  // 21 horns would also cost far more than the 450 copper, yet the answer is 2065: the number is
  // held against the stock before the copper.
  EXPECT_EQ(codeOf("/family/shop/product/exchange", {{"productid", "fs_horn"}, {"num", "21"}}), 2065) << "stock 20";
  EXPECT_EQ(codeOf("/family/shop/product/exchange", {{"productid", "fs_horn"}, {"num", "3"}}), family::TooLittleCopper);
  const int64_t horns = me().prop(prop::Horn);
  const Value bought = post("/family/shop/product/exchange", {{"productid", "fs_horn"}, {"num", "2"}});
  EXPECT_EQ(bought["code"].asInt(), 0);
  EXPECT_EQ(bought["memberinfo"]["familycopper"].asInt(), 50);
  // The reply gives the total now held, not the number bought.
  EXPECT_EQ(bought["props"].asList().at(0)["propnum"].asInt64(), horns + 2);
  EXPECT_EQ(bought["familyshoplist"].asList().at(0)["leftnum"].asInt(), 18);
  EXPECT_EQ(me().prop(prop::Horn), horns + 2);

  passDays(7);
  EXPECT_EQ(post("/family/shop/product/config")["familyshoplist"].asList().at(0)["leftnum"].asInt(), 20)
      << "a new week";
}

// Packs pairs of prop id and count as the copper exchange expects them: a serialised protobuf
// message in base64. Pairs are not checked or merged, so a test can send a count of 0 or the same
// prop twice.
std::string options(std::initializer_list<std::pair<int, int>> props) {
  ExchangeCopperList list;
  for (const auto& [propId, count] : props) {
    ExchangeCopper* option = list.add_options();
    option->set_propid(propId);
    option->set_propnum(count);
  }
  return engine::encodeBase64(list.SerializeAsString());
}

TEST_F(FamilyEconomyRoutesTest, TheCopperExchangeTakesOnlyHeldPropsAtTheServersRates) {
  me().prop(prop::Horn) = 5;
  me().prop(prop::Rose) = 40;
  me().prop(prop::Chicken) = 9;
  const Value rates = post("/family/shop/familycopper/config");
  EXPECT_EQ(rates["minfamilycopper"].asInt(), 100);
  // Code 2051 covers whatever is not a proper list: no text, no base64, bytes that are no message,
  // no options, a count of 0, a prop named twice, or too long a text. The others are well formed:
  // chicken is not exchanged at all, 6 horns are one more than held, and 40 roses at 2 copper make
  // 80, below the minimum of 100.
  const struct {
    std::string options;
    int code;
  } refused[] = {
      {"", 2051},
      {"not base 64!", 2051},
      {engine::encodeBase64("\xff\xff\xff"), 2051},
      {options({}), 2051},
      {options({{prop::Horn, 0}}), 2051},
      {options({{prop::Horn, 1}, {prop::Horn, 1}}), 2051},
      {std::string(4000, 'A'), 2051},
      {options({{prop::Chicken, 9}}), 2052},
      {options({{prop::Horn, 6}}), 2053},
      {options({{prop::Rose, 40}}), 2054},
  };
  for (const auto& [packed, code] : refused)
    EXPECT_EQ(codeOf("/family/shop/familycopper/exchange", {{"options", packed}}), code);
  EXPECT_EQ(me().prop(prop::Horn), 5);

  // The same 40 roses now pass, since the minimum applies to the whole exchange: 100 for the horns
  // and 80 for the roses make 180.
  const Value exchanged =
      post("/family/shop/familycopper/exchange", {{"options", options({{prop::Horn, 5}, {prop::Rose, 40}})}});
  EXPECT_EQ(exchanged["code"].asInt(), 0);
  EXPECT_EQ(exchanged["familycopper"].asInt(), 5 * 20 + 40 * 2);
  EXPECT_EQ(me().prop(prop::Horn), 0);
  EXPECT_EQ(family().member(owner)->copper, 180);
  EXPECT_EQ(family().log.back().kind, family::WithValue);
}

TEST_F(FamilyEconomyRoutesTest, LastWeeksWelfareIsClaimedOnceByThoseWhoMetTheCondition) {
  EXPECT_EQ(codeOf("/family/welfare/condition", {{"rewarduserpoint", "9"}}), 2656);
  EXPECT_EQ(codeOf("/family/welfare/condition", {{"rewarduserpoint", "5001"}}), 2656);
  // This is 2^32 + 100, which would turn into an allowed 100 if it were cut to 32 bits. Likewise
  // 12abc must not be read as 12.
  EXPECT_EQ(codeOf("/family/welfare/condition", {{"rewarduserpoint", "4294967396"}}), 2656);
  EXPECT_EQ(codeOf("/family/welfare/condition", {{"rewarduserpoint", "12abc"}}), 2656);
  EXPECT_EQ(codeOf("/family/welfare/condition", {{"rewarduserpoint", "200"}}), 0);
  EXPECT_EQ(post("/family/welfare/info", {{"type", "1"}})["conditioninfo"]["rewarduserpoint"].asInt(), 200);
  // The owner's 250 points are above the condition of 200, so he will have a claim once the week
  // is over.
  change([this](Family& family) {
    family.weekGlory = 12000;
    family.member(owner)->weekPoints = 250;
  });
  // Type 2 asks about last week, which has nothing yet; this week's points cannot be claimed
  // early.
  EXPECT_EQ(post("/family/welfare/info", {{"type", "2"}})["rewardstatus"].asInt(), 0);
  EXPECT_EQ(codeOf("/family/welfare/reward"), 2654);

  // The week just filled becomes last week, with its glory and its condition. The rewardstatus
  // goes from 0 to 1, which can be claimed, and to 2 after the claim.
  passDays(7);
  const Value last = post("/family/welfare/info", {{"type", "2"}});
  EXPECT_EQ(last["welfarepoint"].asInt(), 12000);
  EXPECT_EQ(last["rewardstatus"].asInt(), 1);
  EXPECT_EQ(last["conditioninfo"]["rewarduserpoint"].asInt(), 200);
  const int64_t beans = me().beans;
  const Value claimed = post("/family/welfare/reward");
  ASSERT_EQ(claimed["code"].asInt(), 0);
  // The claim pays four amounts together, 37000 beans in all.
  EXPECT_EQ(me().beans, beans + 2000 + 5000 + 10000 + 20000);
  EXPECT_EQ(post("/family/welfare/info", {{"type", "2"}})["rewardstatus"].asInt(), 2);
  EXPECT_EQ(codeOf("/family/welfare/reward"), 2654) << "once";
}

TEST_F(FamilyEconomyRoutesTest, ARecruitingHornCostsAHornAndWaitsForItsCoolDown) {
  std::vector<uint32_t> pushed;
  // Records the id of each frame the server pushes, whoever it is for, so the order can be
  // compared below.
  world->sendFrame = [&pushed](uint64_t, uint32_t id, const std::string&) { pushed.push_back(id); };
  EXPECT_EQ(post("/family/horn/cfg")["contact"].asString(), "");
  EXPECT_EQ(codeOf("/family/horn/send"), 2674);
  EXPECT_EQ(codeOf("/family/horn/save", {{"content", "每天打牌"}, {"contact", "abc12"}}), 2672);
  EXPECT_EQ(codeOf("/family/horn/save", {{"content", "每天 打牌"}, {"contact", "abc123"}}), 2671);
  EXPECT_EQ(codeOf("/family/horn/save", {{"content", "每天打牌"}, {"contact", "abc123"}}), 0);
  // A second save straight after the first must wait. Sending is not held up by that wait, as the
  // horn goes out below without any time passing.
  EXPECT_EQ(codeOf("/family/horn/save", {{"content", "天天打牌"}, {"contact", "abc123"}}), 2673);
  me().prop(prop::Horn) = 0;
  EXPECT_EQ(codeOf("/family/horn/send"), 2675);
  // Two horns, one for each of the two sends that succeed in this test.
  me().prop(prop::Horn) = 2;
  EXPECT_EQ(post("/family/horn/send")["sendtimeleft"].asInt(), 120);
  EXPECT_EQ(me().prop(prop::Horn), 1);
  // The whole list is compared, so the refused attempts pushed nothing, and the change of props
  // comes before the horn itself.
  EXPECT_EQ(pushed, (std::vector<uint32_t>{messageId<NTFPropChange>, messageId<NTFUseHorn>}));
  EXPECT_EQ(codeOf("/family/horn/send"), 2673);
  passDays(1);
  EXPECT_EQ(codeOf("/family/horn/send"), 0) << "the cool-down is over";
  // A day has passed since the last save, so it is the send just made that holds this one back.
  EXPECT_EQ(codeOf("/family/horn/save", {{"content", "天天打牌"}, {"contact", "abc123"}}), 2673) << "just sent";
  const Value card = post("/family/horn/info", {{"familyid", std::to_string(family().id)}});
  EXPECT_EQ(card["name"].asString(), "青龙会");
  EXPECT_EQ(card["membercnt"].asInt(), 2);
}

// The codes after which the client reads the family again.
TEST_F(FamilyEconomyRoutesTest, WithoutAFamilyEachRouteAnswersWithItsOwnCode) {
  // Without the cookie the login with another device gives an account that is in no family. The
  // fixture's helpers still refer to the founder and are not used here.
  cookie.clear();
  post("/guestlogin/v2", {{"deviceid", "another"}});
  // The requests carry no fields, yet the answers are about the missing family, so membership is
  // checked before the parameters.
  const std::pair<const char*, int> routes[] = {
      {"/family/shop/product/config", 2060},
      {"/family/shop/product/exchange", 2060},
      {"/family/shop/familycopper/config", 2050},
      {"/family/shop/familycopper/exchange", 2050},
      {"/family/welfare/info", 2640},
      {"/family/welfare/condition", 2640},
      {"/family/welfare/reward", 2650},
      {"/family/record", 1951},
      {"/family/modify/name", family::NotInFamily},
      {"/family/horn/send", family::NotInFamily},
  };
  for (const auto& [path, code] : routes) EXPECT_EQ(codeOf(path), code) << path;
}

}  // namespace
}  // namespace server

/*
 * Calls the family routes' handlers directly on a world opened in a temporary folder, with a
 * simulated clock. A test picks an account, asks a path as that account and checks the answer; the
 * account is saved after each such call. States that would take long to reach through the routes
 * are written through a Families of the test's own, which is saved before the next question.
 * Deadlines and week ends are reached by moving the clock with pass, then asking again.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Engine/core/Clock.h"
#include "LocalServer/state/Families.h"
#include "LocalServer/web/Call.h"
#include "Tests/support/TemporaryFolder.h"

namespace server {
namespace {

using engine::Value;

// 2026-03-04, a Wednesday, at noon.
constexpr int64_t Start = 1772625600000;

struct FamilyRoutesTest : testing::Test {
  // The clock is set before the world is built, so whatever the world reads from it begins at
  // Start. The hand listeners are copied over because the tests report a hand to the world, while
  // the route functions leave their listeners in routes.
  FamilyRoutesTest() {
    engine::clock::simulate(Start);
    addFamilyRoutes(routes);
    addPlayerRoutes(routes);
    world.emplace();
    EXPECT_TRUE(world->accounts.open(folder.path() + "accounts.db"));
    world->webAddress = "http://127.0.0.1:1";
    for (HandListener& listener : routes.afterHand) world->afterHand.push_back(listener);
  }

  // The same device gives the same account, created on first use. Tests hold several of these
  // references at once, so creating another account must not move the earlier ones.
  Account& player(const std::string& device = "d") {
    Account* found = world->accounts.findByIdentity("guest:" + device);
    Account& account = found ? *found : world->accounts.create("guest:" + device, "游客");
    EXPECT_TRUE(world->accounts.save(account));
    return account;
  }
  // Runs one handler as the given account. A path that was not registered makes at throw, so a
  // misspelt path fails the test instead of giving an empty answer.
  Value ask(Account& account, const std::string& path, std::multimap<std::string, std::string> parameters = {}) {
    Call call{*world, std::move(parameters), &account};
    ValueMap answer = routes.forPlayer.at(path)(call);
    // emplace leaves an existing key alone: a refusal keeps its own code, and only an answer
    // without one gets 0.
    answer.emplace("code", 0);
    EXPECT_TRUE(world->accounts.save(account));
    return answer;
  }
  int codeOf(Account& account, const std::string& path, std::multimap<std::string, std::string> parameters = {}) {
    return ask(account, path, std::move(parameters))["code"].asInt();
  }
  // Moves the clock in steps of at most an hour: 4000 seconds become 3600 and then 400. Zero or
  // less moves nothing.
  static void pass(int64_t seconds) {
    for (; seconds > 0; seconds -= 3600)
      engine::clock::advanceFrame(static_cast<float>(std::min<int64_t>(seconds, 3600)));
  }
  // Founds a family with the player as its owner.
  Value found(Account& owner, const std::string& name = "老友会", const std::string& badge = "友") {
    // The client's count of 999 is sent on purpose; the founding test checks that the family gets
    // CreateMembers places all the same.
    return ask(owner, "/family/create", {{"name", name}, {"short", badge}, {"cnt", "999"}});
  }
  // The first computer account without a family, or 0 if there is none. Families is built anew on
  // each call, so a computer that has joined a family since the last call is passed over.
  uint64_t familylessComputer() {
    Families families(*world);
    for (const uint64_t id : world->accounts.ids()) {
      if (families.isComputer(id) && !families.of(id)) return id;
    }
    return 0;
  }

  // Members are destroyed in reverse order, so the world goes before the folder its accounts file
  // lies in.
  TemporaryFolder folder;
  Routes routes;
  std::optional<World> world;
};

TEST_F(FamilyRoutesTest, ANewcomerFindsTenFamiliesOverTwoPagesAndThreeInvitations) {
  Account& me = player();
  const Value info = ask(me, "/family/info");
  EXPECT_FALSE(info["hasfamily"].asBool());
  EXPECT_EQ(info["total"].asInt(), 10);
  EXPECT_EQ(info["inviteinfo"].asList().size(), 3u);
  EXPECT_EQ(info["config"]["createcoins"].asInt(), family::CreateCoins);
  EXPECT_FALSE(info["scale"]["2"].isNull());
  EXPECT_EQ(ask(me, "/family/info")["inviteinfo"].asList().size(), 3u) << "the invitations are given once";

  const Value first = ask(me, "/family/list/info", {{"page", "1"}});
  const Value second = ask(me, "/family/list/info", {{"page", "2"}});
  EXPECT_EQ(first["maxpage"].asInt(), 2);
  // Six families fill a page, so ten make pages of 6 and 4, and the second page begins at rank 7.
  ASSERT_EQ(first["familylist"].asList().size(), 6u);
  ASSERT_EQ(second["familylist"].asList().size(), 4u);
  EXPECT_EQ(second["familylist"].asList()[0]["rank"].asInt(), 7);
  // A page beyond the end is answered with the last one.
  EXPECT_EQ(ask(me, "/family/list/info", {{"page", "99"}})["page"].asInt(), 2);

  std::set<int> levels, badges;
  int full = 0;
  // Starts at the highest value so that the first family passes. It is not reset between the
  // lists, so the descending order is checked across the page break too.
  int64_t previous = INT64_MAX;
  for (const Value& list : {first, second}) {
    for (const Value& family : list["familylist"].asList()) {
      levels.insert(family["familylevel"].asInt());
      badges.insert(family["badgetype"].asInt());
      full += family["membercnt"].asInt() == family["maxcnt"].asInt();
      EXPECT_LE(family["familypoint"].asInt64(), previous);
      previous = family["familypoint"].asInt64();
      EXPECT_FALSE(family["userinfo"]["Nick"].asString().empty());
      // Its owner is an account of his own, with his family on his card.
      const Value owner = ask(me, "/player/info", {{"userid", family["owner"].asString()}});
      EXPECT_EQ(owner["myfamily"]["id"].asInt(), family["id"].asInt());
      EXPECT_EQ(owner["memberinfo"]["authority"].asInt(), family::Owner);
    }
  }
  // Equal sets mean that each level from 1 to 5 occurs among the ten and that no other does.
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(badges, (std::set<int>{0, 1}));
  EXPECT_GE(full, 1);
  // One computer at least must be left without a family, since the invitation test needs somebody
  // who can join at once.
  EXPECT_NE(familylessComputer(), 0u);
}

TEST_F(FamilyRoutesTest, AnInvitationJoinsOnceAndLeavingForgetsCopperAndContribution) {
  Account& me = player();
  const Value invitation = ask(me, "/family/info")["inviteinfo"].asList()[0];
  const std::string id = invitation["id"].asString();
  EXPECT_EQ(codeOf(me, "/family/memberlist"), family::NotInFamily);
  EXPECT_EQ(codeOf(me, "/family/join", {{"familyid", "10010"}}), family::InvitationUnusable) << "not invited";

  const Value joined = ask(me, "/family/join", {{"familyid", id}});
  ASSERT_EQ(joined["code"].asInt(), 0);
  // The count in the invitation was read before joining, so the new member makes it one higher.
  EXPECT_EQ(joined["myfamily"]["membercnt"].asInt(), invitation["membercnt"].asInt() + 1);
  EXPECT_NE(codeOf(me, "/family/join", {{"familyid", id}}), 0) << "one family at a time";
  const Value info = ask(me, "/family/info");
  EXPECT_TRUE(info["hasfamily"].asBool());
  EXPECT_EQ(info["memberinfo"]["authority"].asInt(), family::Member);
  const Value list = ask(me, "/family/memberlist");
  EXPECT_FALSE(list["time"].asString().empty());
  EXPECT_EQ(list["memberlist"].asList().back()["userid"].asInt64(), static_cast<int64_t>(me.id));

  // A hand at a table adds to the member, the family and the week.
  world->handFinished(me, {.place = 2});
  // The escaped hand adds nothing: the sums below hold the points of the first hand alone, whose
  // second place also earned WinPoints.
  world->handFinished(me, {.place = 0, .escaped = true});
  const Value after = ask(me, "/family/memberlist")["memberlist"].asList().back();
  EXPECT_EQ(after["userpoint"].asInt(), family::HandPoints + family::WinPoints);
  EXPECT_EQ(after["currpointchg"].asInt(), family::HandPoints + family::WinPoints);
  // The family had figures of its own for this week, so its new sum is compared with the one shown
  // in the invitation.
  EXPECT_EQ(ask(me, "/family/info")["myfamily"]["currpointchg"].asInt64(),
            invitation["currpointchg"].asInt64() + family::HandPoints + family::WinPoints);

  {
    Families families(*world);
    // Gives the player copper to lose, so that the 0 after joining again shows it was forgotten.
    families.of(me.id)->member(me.id)->copper = 50;
    families.save();
  }
  EXPECT_EQ(codeOf(me, "/family/quit"), 0);
  EXPECT_FALSE(ask(me, "/family/info")["hasfamily"].asBool());
  EXPECT_EQ(codeOf(me, "/family/join", {{"familyid", id}}), family::InvitationUnusable) << "the invitation was used";
  Families families(*world);
  Family* family = families.find(std::stoi(id));
  // Joining used up the first invitation. An entry in the invited list is all that the join route
  // needs to let him in again.
  family->invited.push_back(me.id);
  families.save();
  ASSERT_EQ(codeOf(me, "/family/join", {{"familyid", id}}), 0);
  const Value back = ask(me, "/family/memberlist")["memberlist"].asList().back();
  // Whoever quits loses his contribution. A member who was removed gets his back, as the test of
  // the roles shows.
  EXPECT_EQ(back["userpoint"].asInt(), 0);
  EXPECT_EQ(ask(me, "/family/info")["memberinfo"]["familycopper"].asInt(), 0);
}

TEST_F(FamilyRoutesTest, FoundingChecksTheNameTheBadgeAndTheCoins) {
  Account& me = player();
  struct Case {
    std::string name, badge;
    bool founds;
  };
  // Six Chinese characters pass as a name, seven fail, and so do thirteen letters; this fits a
  // width of 12 in which a Chinese character counts two. One Chinese character or two letters pass
  // as a badge, while digits, mixtures, two Chinese characters and an empty badge fail.
  const Case cases[] = {
      {"", "友", false},
      {"六个汉字好的", "友", true},
      {"七个汉字不太行", "友", false},
      {"thirteenchars", "A", false},
      {"有 空格", "友", false},
      {"老友", "Ab", true},
      {"老友", "A1", false},
      {"老友", "友好", false},
      {"老友", "友a", false},
      {"老友", "", false},
  };
  for (const Case& one : cases) {
    const Value reply = found(me, one.name, one.badge);
    EXPECT_EQ(reply["code"].asInt() == 0, one.founds) << one.name << " / " << one.badge;
    if (reply["code"].asInt() == 0) ASSERT_EQ(codeOf(me, "/family/quit"), 1891) << "the owner cannot leave";
    if (reply["code"].asInt() == 0) {
      Families families(*world);
      // The owner cannot quit and nobody may found a second family, so each founded family is
      // dissolved before the next case. The coins are set only after the loop, so those of a new
      // account have to pay for both foundings.
      families.dissolve(families.of(me.id)->id);
      families.save();
    }
  }
  // No case above used this name, so it belongs to one of the families the world starts with.
  EXPECT_NE(found(me, "泉城够级会")["code"].asInt(), 0) << "the name is taken";
  me.coins = family::CreateCoins - 1;
  EXPECT_EQ(found(me)["reason"].asString(), "您的沐禾币不够了哦~");

  me.coins = family::CreateCoins + 5;
  const Value founded = found(me);
  ASSERT_EQ(founded["code"].asInt(), 0);
  EXPECT_EQ(me.coins, 5);
  // The answer's coins are the price paid, not what is left, which is 5.
  EXPECT_EQ(founded["coins"].asInt(), family::CreateCoins);
  // Ten from the start and this one; the two dissolved above no longer count.
  EXPECT_EQ(founded["total"].asInt(), 11);
  EXPECT_EQ(founded["myfamily"]["maxcnt"].asInt(), family::CreateMembers) << "the size is the server's";
  EXPECT_EQ(founded["myfamily"]["invite"].asInt(), family::FreeInvitations);
  EXPECT_EQ(founded["memberinfo"]["authority"].asInt(), family::Owner);
}

TEST_F(FamilyRoutesTest, AComputerInvitedJoinsAtOnceAndAPersonKeepsTheInvitation) {
  Account& me = player();
  Account& friendOfMine = player("other");
  ASSERT_EQ(found(me)["code"].asInt(), 0);
  const uint64_t computer = familylessComputer();

  EXPECT_EQ(ask(me, "/family/invite", {{"userid", std::to_string(me.id)}})["reason"].asString(), "不能邀请自己");
  // No account has this id.
  EXPECT_EQ(codeOf(me, "/family/invite", {{"userid", "99"}}), 1001);
  const Value invited = ask(me, "/family/invite", {{"userid", std::to_string(computer)}});
  ASSERT_EQ(invited["code"].asInt(), 0);
  // The owner and the computer, which needed no join call of its own. The letter it cost is gone
  // from the free ones.
  EXPECT_EQ(invited["myfamily"]["membercnt"].asInt(), 2);
  EXPECT_EQ(invited["myfamily"]["invite"].asInt(), family::FreeInvitations - 1);
  EXPECT_NE(codeOf(me, "/family/invite", {{"userid", std::to_string(computer)}}), 0) << "already a member";

  ASSERT_EQ(codeOf(me, "/family/invite", {{"userid", std::to_string(friendOfMine.id)}}), 0);
  EXPECT_NE(codeOf(me, "/family/invite", {{"userid", std::to_string(friendOfMine.id)}}), 0) << "invited once";
  const Value theirs = ask(friendOfMine, "/family/info")["inviteinfo"];
  const int mine = ask(me, "/family/info")["myfamily"]["id"].asInt();
  // A newcomer is also shown invitations from other families, so this one is searched for and not
  // expected at a fixed place.
  ASSERT_TRUE(std::ranges::any_of(theirs.asList(), [mine](const Value& one) { return one["id"].asInt() == mine; }));
  EXPECT_EQ(ask(me, "/family/memberlist")["memberlist"].asList().size(), 2u) << "a person has not joined yet";
  ASSERT_EQ(codeOf(friendOfMine, "/family/join", {{"familyid", std::to_string(mine)}}), 0);
  EXPECT_EQ(ask(me, "/family/memberlist")["memberlist"].asList().size(), 3u);

  // Letters run out, and more are bought with coins.
  {
    Families families(*world);
    // With no letters left, the refusal below comes from the missing letter, as the computer asked
    // is free to join.
    families.of(me.id)->invitations = 0;
    families.save();
  }
  EXPECT_NE(codeOf(me, "/family/invite", {{"userid", std::to_string(familylessComputer())}}), 0);
  // 250 coins pay for two letters but not for three.
  me.coins = 250;
  EXPECT_NE(codeOf(me, "/family/buy/invite", {{"num", "3"}}), 0);
  EXPECT_NE(codeOf(me, "/family/buy/invite", {{"num", "0"}}), 0);
  // This is 2 to the power of 32 plus 1. Cut down to 32 bits it would be 1, a number that could be
  // bought.
  EXPECT_NE(codeOf(me, "/family/buy/invite", {{"num", "4294967297"}}), 0) << "no wrap into the allowed range";
  const Value bought = ask(me, "/family/buy/invite", {{"num", "2"}});
  EXPECT_EQ(bought["myfamily"]["invite"].asInt(), 2);
  EXPECT_EQ(me.coins, 250 - 2 * family::InviteCoins);
}

TEST_F(FamilyRoutesTest, RolesDecideWhoMayKickAndAppointAndWriteTheNotice) {
  Account& owner = player();
  Account& second = player("2");
  Account& third = player("3");
  ASSERT_EQ(found(owner)["code"].asInt(), 0);
  for (Account* member : {&second, &third}) {
    ASSERT_EQ(codeOf(owner, "/family/invite", {{"userid", std::to_string(member->id)}}), 0);
    const int id = ask(owner, "/family/info")["myfamily"]["id"].asInt();
    ASSERT_EQ(codeOf(*member, "/family/join", {{"familyid", std::to_string(id)}}), 0);
  }
  // Kick, grant and revoke name their target in memberid, unlike invite, which takes userid.
  const auto id = [](const Account& account) {
    return std::multimap<std::string, std::string>{{"memberid", std::to_string(account.id)}};
  };

  EXPECT_NE(codeOf(second, "/family/kick", id(third)), 0) << "a member removes nobody";
  EXPECT_NE(codeOf(second, "/family/manager/grant", id(third)), 0);
  EXPECT_NE(codeOf(second, "/family/modify/notice", {{"notice", "大家好"}}), 0);
  ASSERT_EQ(codeOf(owner, "/family/manager/grant", id(second)), 0);
  EXPECT_NE(codeOf(owner, "/family/manager/grant", id(second)), 0) << "already one";
  EXPECT_EQ(ask(second, "/family/info")["memberinfo"]["authority"].asInt(), family::Administrator);
  // An administrator may remove members, but not the owner.
  EXPECT_NE(codeOf(second, "/family/kick", id(owner)), 0);

  struct Notice {
    std::string text;
    bool kept;
  };
  // The limit is 60 letters or 30 Chinese characters, so a Chinese character takes two places.
  // Spaces, line breaks and an empty text are refused, full-width punctuation is not. The last
  // notice must be one that is kept, because the check after the loop reads it back as another
  // member.
  const Notice notices[] = {{"", false},
                            {"有 空格", false},
                            {"换行\n", false},
                            {std::string(60, 'a'), true},
                            {std::string(61, 'a'), false},
                            {"三十个汉字三十个汉字三十个汉字三十个汉字三十个汉字三十个汉字", true},
                            {"三十一个汉字三十个汉字三十个汉字三十个汉字三十个汉字三十个汉字", false},
                            {"，。！", true}};
  for (const Notice& notice : notices) {
    const Value reply = ask(second, "/family/modify/notice", {{"notice", notice.text}});
    EXPECT_EQ(reply["code"].asInt() == 0, notice.kept) << notice.text;
    if (notice.kept) EXPECT_EQ(reply["notice"].asString(), notice.text);
  }
  EXPECT_EQ(ask(third, "/family/info")["myfamily"]["notice"].asString(), "，。！");

  {
    Families families(*world);
    // Copper and points are both set, so that his return can show which of the two outlasts a
    // removal.
    families.of(third.id)->member(third.id)->copper = 70;
    families.of(third.id)->member(third.id)->points = 40;
    families.save();
  }
  ASSERT_EQ(codeOf(second, "/family/kick", id(third)), 0) << "an administrator removes a member";
  EXPECT_FALSE(ask(third, "/family/info")["hasfamily"].asBool());
  EXPECT_EQ(codeOf(third, "/family/memberlist"), family::NotInFamily);
  EXPECT_NE(codeOf(second, "/family/kick", id(third)), 0) << "gone already";
  ASSERT_EQ(codeOf(owner, "/family/manager/revoke", id(second)), 0);
  EXPECT_EQ(ask(second, "/family/info")["memberinfo"]["authority"].asInt(), family::Member);

  // Back again, his contribution is there and his copper is not.
  ASSERT_EQ(codeOf(owner, "/family/invite", {{"userid", std::to_string(third.id)}}), 0);
  const int family = ask(owner, "/family/info")["myfamily"]["id"].asInt();
  ASSERT_EQ(codeOf(third, "/family/join", {{"familyid", std::to_string(family)}}), 0);
  EXPECT_EQ(ask(third, "/family/memberlist")["memberlist"].asList().back()["userpoint"].asInt(), 40);
  EXPECT_EQ(ask(third, "/family/info")["memberinfo"]["familycopper"].asInt(), 0);
}

TEST_F(FamilyRoutesTest, ADissolutionAChangeOfOwnerAndTheWeekTakeEffectWhenTheirTimeComes) {
  // A family day lasts 60 seconds here, which brings the deadlines and the week's end within
  // minutes.
  world->familyDay = 60;
  Account& owner = player();
  Account& heir = player("heir");
  ASSERT_EQ(found(owner)["code"].asInt(), 0);
  ASSERT_EQ(codeOf(owner, "/family/invite", {{"userid", std::to_string(heir.id)}}), 0);
  const int id = ask(owner, "/family/info")["myfamily"]["id"].asInt();
  ASSERT_EQ(codeOf(heir, "/family/join", {{"familyid", std::to_string(id)}}), 0);
  {
    Families families(*world);
    Family& family = *families.find(id);
    // Before the two colons only namespaces and types are looked up, so family:: still means the
    // namespace although the local variable has the same name.
    family.status = family::ChangingOwner;
    family.nextOwner = heir.id;
    family.pendingUntil = families.now() + family::TransferDays * 60;
    families.save();
  }
  // TransferDays is 3, so the deadline lies 180 seconds ahead: after 170 seconds 10 are left, and
  // 10 more reach it exactly. The change is due at that very second, not after it.
  pass(170);
  EXPECT_EQ(ask(owner, "/family/info")["myfamily"]["timeleft"].asInt(), 10);
  pass(10);
  const Value changed = ask(owner, "/family/info");
  EXPECT_EQ(changed["myfamily"]["owner"].asInt64(), static_cast<int64_t>(heir.id));
  EXPECT_EQ(changed["myfamily"]["status"].asInt(), family::Normal);
  // The former owner stays in the family as a plain member.
  EXPECT_EQ(changed["memberinfo"]["authority"].asInt(), family::Member);

  // The week of 7 minutes ends: this week's figures become last week's.
  world->handFinished(heir, {.place = 5});
  // The week is noted first and the clock then moves in steps of 20 seconds until it changes, so
  // the test does not depend on where in a week it began. The steps are far shorter than the week
  // of 420 seconds, so none is skipped.
  const int64_t week = family::weekOf(*world, engine::clock::nowSeconds());
  while (family::weekOf(*world, engine::clock::nowSeconds()) == week) pass(20);
  // The heir joined last and is still at the end of the list, although he is the owner now.
  const Value member = ask(heir, "/family/memberlist")["memberlist"].asList().back();
  EXPECT_EQ(member["currpointchg"].asInt(), 0);
  EXPECT_EQ(member["lastpointchg"].asInt(), family::HandPoints);
  EXPECT_EQ(member["userpoint"].asInt(), family::HandPoints);

  {
    Families families(*world);
    Family& family = *families.find(id);
    family.status = family::Dissolving;
    family.pendingUntil = families.now() + family::DissolveDays * 60;
    families.save();
  }
  // DissolveDays is 1, so the family still stands after 59 seconds and is gone at the 60th.
  pass(59);
  EXPECT_TRUE(ask(heir, "/family/info")["hasfamily"].asBool());
  pass(1);
  EXPECT_FALSE(ask(heir, "/family/info")["hasfamily"].asBool());
  EXPECT_EQ(ask(heir, "/family/info")["total"].asInt(), 10);
}

}  // namespace
}  // namespace server

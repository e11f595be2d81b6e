/*
 * Checks the models of the player: seats and balances, membership, props and prices. The tests
 * feed the models what the server would send and read back either the derived values or the events
 * that views listen to. Two rules recur: figures stamped earlier than those already held are
 * dropped, and numbers at the ends of their type must neither wrap nor overflow. passSeconds moves
 * the clock, from which the models work out the time that is left.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Tests/Classes/models/ModelFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserValueGroup.h"
#include "models/user/ViewerModel.h"
#include "records/Prop.h"
#include "records/Unset.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Users = ModelFixture;

TEST_F(Users, SeatsCountFromMineOrFromTheWatchedPlayers) {
  UserModel& users = *app->userModel;
  users.addTableUser(11, 1, UserValueGroup::Player);
  users.addTableUser(12, 2, UserValueGroup::Player);
  users.addTableUser(13, 6, UserValueGroup::Player);
  EXPECT_EQ(users.getSeatIdByUserId(11), Unset);

  users.addTableUser(Me, 4, UserValueGroup::Player);
  // Seats are turned so that mine becomes 0: with me at 4, seat 1 becomes (1 - 4 + 6) % 6 = 3 and
  // seat 2 becomes 4. Seat 6 is outside the table and has no place.
  EXPECT_EQ(users.getSeatIdByUserId(11), 3);
  EXPECT_EQ(users.getLocalMappedUserId(4), 12u);
  EXPECT_EQ(users.getSeatIdByUserId(13), Unset);

  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  // Watching without a chosen player leaves the seats as the server numbers them. Once user 12 at
  // seat 2 is watched, seat 1 becomes (1 - 2 + 6) % 6 = 5.
  EXPECT_EQ(users.getSeatIdByUserId(11), 1);
  app->viewerModel->setViewerId(12);
  EXPECT_EQ(users.getSeatIdByUserId(11), 5);

  users.updateMyNickName("我");
  // Clearing the table forgets the others and my seat, but keeps my last seat and my own record.
  users.clearTableUsers();
  EXPECT_FALSE(users.isGameUserId(11));
  EXPECT_EQ(users.getMySeatId(), Unset);
  EXPECT_EQ(users.getMyLastSeatId(), 4);
  EXPECT_EQ(users.getMyDisplayedInfo().nick, "我");
}

// A nick asked alone is the one that the whole record shows: the user's, its id when it has none, nothing when unknown.
TEST_F(Users, ANickAskedAloneIsTheDisplayedOne) {
  UserModel& users = *app->userModel;
  users.addTableUser(11, 1, UserValueGroup::Player);
  users.addTableUser(12, 2, UserValueGroup::Player);
  QVUSERINFO named{.id = 12};
  named.nick = "阿福";
  users.updateUserInfo(named);
  // The two getters are compared for a user without a nick, one with a nick and one who is
  // unknown, so they cannot drift apart.
  for (const uint64_t id : {11, 12, 99}) EXPECT_EQ(users.getNick(id), users.getDisplayedInfo(id).nick) << id;
  EXPECT_EQ(users.getNick(11), "11");
  EXPECT_EQ(users.getNick(12), "阿福");
}

TEST_F(Users, OnlyMyOwnStaleBalanceIsDropped) {
  UserModel& users = *app->userModel;
  users.addTableUser(Me + 1, 0, UserValueGroup::Player);
  users.updateMyQdou(500);
  // Drops the events of the preparation, because the exact list is checked below.
  recorder.clear();

  // A stamp one second older than the balance held is ignored, and the balance stays at 500.
  users.updateMyQdou(100, StartSeconds - 1);
  users.updateMyQdouByDelete(100, 150);
  // The very old stamp 5 does not matter for another player, whose update is announced. User 99 is
  // unknown, so nothing is sent for that id.
  users.updateInfoQdou(Me + 1, 70, 5);
  users.updateInfoQdou(99, 70);
  EXPECT_THAT(recorder.names(), ElementsAre("EVT_UPDATE_MY_GAMEINFO", "NTF_INFO_UPDATE"));
  EXPECT_EQ(recorder.last("NTF_INFO_UPDATE").asInt64(), int64_t{Me + 1});
  EXPECT_EQ(users.getMyGameInfo().money, 500u);

  // The coin has no such check and takes the older stamp. For the balance an equal stamp is
  // accepted, so only strictly older ones are stale.
  users.updateMyCoin(9, StartSeconds - 1);
  users.updateMyQdou(100, StartSeconds);
  EXPECT_EQ(users.getMyDisplayedInfo().coin, 9u);
  EXPECT_EQ(users.getMyDisplayedInfo().money, 100u);
}

TEST_F(Users, DisplayedRatesRoundAndDoNotOverflow) {
  // With no games played the rate is 0 rather than a division by zero, and without a nick the id
  // is shown.
  EXPECT_EQ(app->userModel->getMyDisplayedInfo().winrate, 0);
  EXPECT_EQ(app->userModel->getMyDisplayedInfo().nick, "5000000001");
  app->userModel->updateGameInfo({.id = Me, .game = 900'000, .win = 700'000});
  // 700,000 of 900,000 is 77.8 percent, which rounds to 78 instead of being cut to 77.
  EXPECT_EQ(app->userModel->getMyDisplayedInfo().winrate, 78);
}

TEST_F(Users, TheWaitForAFreeNickRoundsUp) {
  // The largest fitting unit is chosen and then rounded up: 90,000 seconds are a day and an hour,
  // so 2 days; one second less than a day is 24 hours. At zero there is nothing to wait for and no
  // text.
  const std::pair<int, std::string> cases[] = {{90000, "2天后可免费改"},
                                               {86399, "24小时后可免费改"},
                                               {3600, "1小时后可免费改"},
                                               {30, "1分钟后可免费改"},
                                               {0, ""}};
  for (const auto& [seconds, text] : cases) {
    // Setting ten seconds more and letting them pass shows that the text follows the time left and
    // not the figure once received.
    app->userModel->setUserInfoTime(seconds + 10);
    passSeconds(10);
    EXPECT_EQ(app->userModel->getChangeNickDesc(), text);
  }
}

TEST_F(Users, IdentityVerificationByLevel) {
  // Level, status and the adult flag go in; the last three fields are the expected answers.
  struct Case {
    int level, status;
    bool adult, onLogin, onPay, underAge;
  };
  // The adult flag alone does not decide: with status 0 at level 2 and status 3 at level 3 the
  // player still counts as under age, and with status 1 no longer. Level 1 asks for nothing at
  // all.
  const Case cases[] = {{1, 0, false, false, false, false}, {2, 0, true, false, false, true},
                        {3, 3, true, false, true, true},    {9, 0, false, true, true, true},
                        {4, 1, true, false, false, false},  {4, 2, false, false, false, true}};
  UserModel& users = *app->userModel;
  for (const Case& c : cases) {
    users.setRealNameLevel(c.level);
    users.setRealName({.status = c.status, .adult = c.adult});
    EXPECT_EQ(
        std::make_tuple(users.isRealNameRequiredOnLogin(), users.isRealNameRequiredOnPay(), users.isRealNameUnderAge()),
        std::tie(c.onLogin, c.onPay, c.underAge))
        << c.level << " " << c.status;
  }
}

TEST_F(Users, MemberDaysToTheNextAndThePreviousLevel) {
  MemberModel& member = *app->memberModel;
  member.setMemberConfigInfo({.datepoint = 40, .lesspoint = 10, .maxvipshowlevel = 3, .vippoint = {0, 100, 300, 600}});
  // The point list starts with level 1, so level 3 needs 300. Level 4 lies above the highest shown
  // level and is treated as 3, and level 0 needs nothing.
  EXPECT_EQ(member.getMemberGrowingPoint(4), 300);
  EXPECT_EQ(member.getMemberGrowingPoint(0), 0);

  member.setMemberInfo({.viplevel = 2, .vippoint = 150, .viptype = MemberModel::MonthMember});
  // From 150 points to the 300 of level 3 at 40 a day is 3.75 days, rounded up to 4. A month
  // member does not lose points daily, so no day of falling back is given.
  EXPECT_EQ(member.getUpgradeOfDays(), "4");
  EXPECT_EQ(member.getDegradeOfDays(), "");
  // At 10 points a day, 330 points last three days down to 300 and the level falls on the next, so
  // 4. Exactly 300 gives 1, and below the threshold there is no answer.
  for (const auto& [points, days] : {std::pair{330, "4"}, {300, "1"}, {299, ""}}) {
    member.setMemberInfo({.viplevel = 3, .vippoint = points});
    EXPECT_EQ(member.getDegradeOfDays(), days);
  }
  // The next level is one higher, which INT_MAX cannot hold, so the level has to be limited before
  // it is raised.
  member.setMemberInfo({.viplevel = INT_MAX, .vippoint = 600});
  EXPECT_EQ(member.getNextLevelGrowing(), 300);

  // Points at the ends of their type, as a spoilt answer may bring them.
  member.setMemberConfigInfo({.datepoint = 1, .lesspoint = 1, .vippoint = {INT_MAX, INT_MAX, INT_MIN}});
  member.setMemberInfo({.viplevel = 1, .vippoint = INT_MIN, .viptype = MemberModel::MonthMember});
  // INT_MAX - INT_MIN is 4294967295, too large for an int, so the difference needs 64 bits.
  // Falling back adds one more day, which no longer fits 32 unsigned bits either.
  EXPECT_EQ(member.getUpgradeOfDays(), "4294967295");
  member.setMemberInfo({.viplevel = 3, .vippoint = INT_MAX});
  EXPECT_EQ(member.getDegradeOfDays(), "4294967296");
}

TEST_F(Users, OnlyAnAccountLoginRefreshesTheRememberedMembership) {
  app->localStorageModel->saveRecordAccountInfo({.userid = Me});
  app->memberModel->setMemberInfo({.viplevel = 5});
  // No login type has been set yet, so the remembered account keeps its level 0.
  EXPECT_EQ(app->localStorageModel->getAccountInfo(Me).viplevel, 0);
  app->remoteModel->setLoginType(kCommonLogin);
  app->memberModel->setMemberInfo({.viplevel = 5});
  EXPECT_EQ(app->localStorageModel->getAccountInfo(Me).viplevel, 5);
}

using Props = ModelFixture;

TEST_F(Props, TimedPropsRunDownUnlessPaused) {
  PropsDataModel& props = *app->propsDataModel;
  int secondsSeenByListener = 0;
  EventWrapper view;
  // The listener reads the model while the event is being sent, so the new list must be in place
  // before the announcement.
  view.addEventListener("UPDATE_INT_EXP_PACKAGE", [&] { secondsSeenByListener = props.getPropTimeLeft(prop::Amulet); });
  props.setIntExpInfo(
      {{.id = prop::Amulet, .time_left = 600}, {.id = prop::DoubleScoreCard, .time_left = 600, .status = true}});
  EXPECT_EQ(secondsSeenByListener, 600);

  passSeconds(100);
  // The amulet has lost 100 seconds. The card has its status set, which pauses it at 600.
  EXPECT_THAT(each(props.getValidPropsData(), &tagQVPROPINFO::time_left), ElementsAre(500, 600));
  EXPECT_EQ(props.getPropItemTimeByPropId(prop::Amulet), 500);
  // That is 601 seconds in all, one more than the amulet had; the time left stops at 0 and does
  // not become -1.
  passSeconds(501);
  EXPECT_EQ(props.getPropItemTimeByPropId(prop::Amulet), 0);
}

// Each hand reads the package and the free beans again: a list like the last is announced only while a timed prop in
// it counts down.
TEST_F(Props, APackageOrOffersReadAgainAreAnnouncedOnlyWhenTheyChangedOrATimedPropCounts) {
  PropsDataModel& props = *app->propsDataModel;
  int announced = 0;
  EventWrapper view;
  view.addEventListener("UPDATE_INT_EXP_PACKAGE", [&] { ++announced; });
  const std::vector<tagQVPROPINFO> counted{{.id = prop::Amulet, .num = 5}, {.id = prop::DoubleScoreCard, .num = 2}};
  props.setIntExpInfo(counted);
  // The same list again has no timed prop, so it stays silent, while the changed count of 4 is
  // announced.
  props.setIntExpInfo(counted);
  EXPECT_EQ(announced, 1);
  props.setIntExpInfo({{.id = prop::Amulet, .num = 4}, {.id = prop::DoubleScoreCard, .num = 2}});
  EXPECT_EQ(announced, 2);
  const std::vector<tagQVPROPINFO> timed{{.id = prop::Amulet, .time_left = 600}};
  // Both calls are announced, raising the count from 2 to 4: the list is the same, but its prop is
  // counting down.
  props.setIntExpInfo(timed);
  props.setIntExpInfo(timed);
  EXPECT_EQ(announced, 4);

  // Offers of free beans use the same event as the package, so the same counter follows them. A
  // repeated list is silent, and a changed status alone is enough to announce it.
  const std::vector<QVGETMONETITENINFO> offers{{.id = 1001, .money = 5000}};
  app->freeMoneyModel->setFreeMoneyInfo(offers);
  app->freeMoneyModel->setFreeMoneyInfo(offers);
  EXPECT_EQ(announced, 5);
  app->freeMoneyModel->setFreeMoneyInfo({{.id = 1001, .status = 1, .money = 5000}});
  EXPECT_EQ(announced, 6);
}

TEST_F(Props, CountsIgnoreStaleFiguresAndMemberships) {
  PropsDataModel& props = *app->propsDataModel;
  // Memberships are not kept as props: each sends its own event, and only the horn remains in the
  // list.
  props.updatePropNum({{prop::TrialMembership, 1}, {prop::Horn, 3}, {prop::YearMembership, 1}});
  // The count of 9 is one second older than the 3 and is dropped without a further event.
  props.updatePropInfo(prop::Horn, 9, 0, StartSeconds - 1);
  EXPECT_THAT(recorder.names(), ElementsAre("EVT_GET_MEMBER_TRYOUT", "UPDATE_INT_EXP_PACKAGE", "EVT_GET_MEMBER_INFO"));
  EXPECT_THAT(each(props.getValidPropsData(), &tagQVPROPINFO::num), ElementsAre(3));

  // Taking 5 from 3 ends at 0, never below.
  props.decreasePropsByItemID(prop::Horn, 5);
  EXPECT_EQ(props.getPropItemNumByPropId(prop::Horn), 0);

  // Counts at the ends of their type, as a spoilt answer may bring them, stop there.
  props.updatePropNum({{prop::Horn, INT64_MAX}});
  props.increaseIntExpByItemID(prop::Horn, 1);
  EXPECT_EQ(props.getPropItemNumByPropId(prop::Horn), INT64_MAX);
  // Taking away INT64_MIN would mean adding a number that the type cannot hold, so the count must
  // stay at its upper end.
  props.decreasePropsByItemID(prop::Horn, INT64_MIN);
  EXPECT_EQ(props.getPropItemNumByPropId(prop::Horn), INT64_MAX);
}

TEST_F(Props, ThePriceFollowsTheUseCount) {
  PropsDataModel& props = *app->propsDataModel;
  // Uses 1 to 3 cost 10 and those from 4 on cost 20; the -1 leaves the range open.
  props.setPropCostConfig({{.propid = prop::Horn, .costs = {{1, 3, 10}, {4, -1, 20}}, .usednum = 2}});
  const auto price = [&] {
    return std::pair{props.getPropCostConfig(prop::Horn).cost, props.getPropCostConfig(prop::Horn).costchanges};
  };
  EXPECT_EQ(price(), std::pair(10, false));
  // The use is added to the 2 already counted. Use 3 still costs 10, but the next one would cost
  // 20, so costchanges turns true.
  props.updatePropUsedNum(prop::Horn, 1, true);
  EXPECT_EQ(price(), std::pair(10, true));
  props.updatePropUsedNum(prop::Horn, 50, false);
  EXPECT_EQ(price().first, 20);
  // A prop without a configured price is answered with a propid of -1.
  EXPECT_EQ(props.getPropCostConfig(prop::Bomb).propid, -1);
  // No use comes after the last one that can be counted.
  props.setPropCostConfig({{.propid = prop::Horn, .costs = {{1, 3, 10}, {4, -1, 20}}, .usednum = INT_MAX}});
  EXPECT_EQ(price(), std::pair(20, false));
}

}  // namespace

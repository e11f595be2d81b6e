/*
 * Runs the family operations against canned replies and checks requests, models and notices
 * together. An operation code travels in a FamilyEvent; the usual path is a begin notice, a
 * request, the reply stored in the models and a finish notice with the same code, while a refusal
 * gives a failure notice instead. Some operations and refusals start a further read of the family,
 * the members or the welfare, which is why the tests compare request counts before and after. The
 * later tests cover welfare, whose type 2 is last week's and 1 this week's, and the shop with its
 * copper.
 */
#include <functional>
#include <map>
#include <vector>

#include "Tests/support/ControllerFixture.h"
#include "models/session/RemoteModel.h"
#include "models/social/FamilyModel.h"
#include "models/user/PropsDataModel.h"
#include "records/DisplayedInfo.h"
#include "records/FamilyEvent.h"

namespace {

using enum FamilyOperation;

constexpr const char* Info = "/family/info";
constexpr const char* Members = "/family/memberlist";
constexpr const char* Welfare = "/family/welfare/info";
constexpr const char* WelfareReward = "/family/welfare/reward";
constexpr const char* ShopBuy = "/family/shop/product/exchange";
constexpr const char* CopperExchange = "/family/shop/familycopper/exchange";

// A fragment without outer braces, so it can be joined to other fields of a reply. Limit and
// notice hold old values, 20 and "旧公告", so that a later operation's 30 and "新公告" are visible as
// changes.
constexpr const char* MyFamily = R"("myfamily": {"id": 5, "name": "沐禾", "short": "沐", "membercnt": 3, "maxcnt": 20,
    "invite": 2, "notice": "旧公告"})";

class FamilyControllerTest : public ControllerFixture {
 protected:
  // Operations are turned away with a dialog while offline, so the player is put online first. The
  // 1000 coins are the base for the price checks: a reply with "coins" 200 leaves 800, one with
  // 300 leaves 700.
  FamilyControllerTest() {
    app->remoteModel->setOnline(true);
    app->userModel->updateMyCoin(1000);
    fail("/package", 1);  // A prop not held yet has the package read again, which would hide what a reply wrote.
  }
  static FamilyModel& model() { return *app->familyModel; }

  static void family(FamilyOperation code, engine::Value value = {}) {
    const FamilyEvent event{.code = code, .value = std::move(value)};
    dispatch("EVT_FAMILY", &event);
  }
  // Settling covers requests that a reply starts in turn, so one call can run a whole chain such
  // as Quit followed by Open.
  void run(FamilyOperation code, engine::Value value = {}) {
    family(code, std::move(value));
    settleHttp();
  }
  // Keeps the order of finishing, which shows whether a follow-up read came after the operation
  // that caused it.
  std::vector<int> finished() const {
    std::vector<int> codes;
    for (const engine::Value& code : recorder.values("NTF_FAMILY_FINISH")) codes.push_back(code.asInt());
    return codes;
  }
  // The family page as a member of MyFamily sees it.
  void openFamily() {
    succeed(Info, std::string(R"("total": 40, "hasfamily": true, "memberinfo": {"familycopper": 300, "authority": 1},
        "familyexplainurl": "https://explain", )") +
                      MyFamily);
    run(Open);
    // Drops the notices of the opening itself, so that the counts in a test start from zero.
    recorder.clear();
  }
};

TEST_F(FamilyControllerTest, NothingIsAskedWhileThePlayerIsNotOnline) {
  app->remoteModel->setOnline(false);
  run(Open);
  send("EVT_FAMILY_LIST_PAGE", 2);
  EXPECT_EQ(recorder.count("NTF_SHOW_FEEDBACK_DIALOG"), 2);
  EXPECT_EQ(recorder.last("NTF_SHOW_FEEDBACK_DIALOG").asInt(), 0);
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_BEGIN"));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(FamilyControllerTest, TheFamilyPageStoresTheFamilyAndItsRefusalCarriesTheServersCode) {
  openFamily();
  EXPECT_TRUE(model().getHasFamily());
  EXPECT_EQ(model().getFamilyCount(), 40);
  EXPECT_EQ(model().getMyFamily().name, "沐禾");
  EXPECT_EQ(model().getMyFamilyCopper(), 300);
  EXPECT_EQ(model().getMyAuthority(), FamilyModel::Owner);
  EXPECT_EQ(model().getFamilyExplainUrl(), "https://explain");

  const auto& failures = recorder.collect<FamilyEvent>("NTF_FAMILY_FAILED");
  fail(Info, 7, "家族维护中");
  run(Refresh);
  ASSERT_EQ(failures.size(), 1u);
  // The code here is the server's 7, not Refresh; refusals of Join, MemberList, Log and Rename put
  // the operation in the same field.
  EXPECT_EQ(static_cast<int>(failures[0].code), 7);
  EXPECT_EQ(failures[0].value.asString(), "家族维护中");
  EXPECT_TRUE(finished().empty());
  EXPECT_EQ(model().getMyFamily().name, "沐禾");  // A refusal changes nothing.
}

// Each operation's request, its argument, and what the reply leaves in the models.
TEST_F(FamilyControllerTest, EachOperationSendsItsArgumentAndStoresTheReply) {
  openFamily();
  struct Case {
    FamilyOperation code;
    engine::Value value;
    const char* path;
    const char* parameter;
    const char* sent;
    std::string reply;
    std::function<bool()> stored;
  };
  // The Kick row expects a member count of 1, not 3 - 1 = 2: the count follows the stored list,
  // which holds 2 members before the kick. The MemberCard row shows a signed -2 arriving as an
  // unsigned 64-bit id, 2^64 - 2 = 18446744073709551614. Untransfer expects the next owner's id
  // and nick to be gone although its reply names neither.
  const Case cases[] = {
      {Invite, 20002, "/family/invite", "userid", "20002", MyFamily, [] { return model().getMyFamily().invite == 2; }},
      {BuyInvitations, 3, "/family/buy/invite", "num", "3", std::string(R"("coins": 200, )") + MyFamily,
       [] { return app->userModel->getMyUserInfo().coin == 800; }},
      {Kick, 30003, "/family/kick", "memberid", "30003", "",
       [] { return model().getMembers().size() == 1 && model().getMyFamily().membercnt == 1; }},
      {ScaleUp,
       {},
       "/family/scaleup",
       nullptr,
       nullptr,
       R"("maxcnt": 30, "invite": 5, "coins": 100)",
       [] { return model().getMyFamily().maxcnt == 30 && model().getMyFamily().name == "沐禾"; }},
      {Notice, "新公告", "/family/modify/notice", "notice", "新公告", R"("notice": "新公告")",
       [] { return model().getMyFamily().notice == "新公告"; }},
      {Dissolve,
       {},
       "/family/dissolve",
       nullptr,
       nullptr,
       R"("status": 1, "timeleft": 600)",
       [] { return model().getMyFamily().status == 1 && model().getMyFamily().timeleft == 600; }},
      {Transfer, 30004, "/family/owner/transfer", "userid", "30004",
       R"("status": 3, "timeleft": 900, "nextownerid": 30004, "nextownernick": "阿泽")",
       [] { return model().getMyFamily().nextownernick == "阿泽"; }},
      {Untransfer,
       {},
       "/family/owner/untransfer",
       nullptr,
       nullptr,
       R"("status": 0, "timeleft": 0)",
       [] { return model().getMyFamily().nextownerid == 0 && model().getMyFamily().nextownernick.empty(); }},
      {Log,
       {},
       "/family/record",
       nullptr,
       nullptr,
       R"("familyrecord": [{"type": 2, "name": "阿泽"}])",
       [] { return model().getFamilyLogs().size() == 1; }},
      {MemberCard, -2, "/player/info", "userid", "18446744073709551614",
       R"("userinfo": {"nick": "阿泽"}, "vipinfo": {"viptype": 2, "viplevel": 4})",
       [] { return model().getCurrentUser().nick == "阿泽" && model().getCurrentUser().viplevel == 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Lists the members afresh for every row, since Kick needs 30003 to be present. The recorder
    // is cleared after it, so this read's own begin and finish are not counted.
    succeed(Members, R"("time": "2026-12-28 12:00:00", "memberlist": [{"userid": 30003}, {"userid": 30005}])");
    run(MemberList);
    recorder.clear();
    succeed(c.path, c.reply);
    run(c.code, c.value);
    EXPECT_EQ(recorder.count("NTF_FAMILY_BEGIN"), 1);
    EXPECT_EQ(finished(), std::vector{static_cast<int>(c.code)});
    if (c.parameter) EXPECT_EQ(sent(c.path, c.parameter), c.sent);
    EXPECT_TRUE(c.stored());
  }
}

TEST_F(FamilyControllerTest, FoundingAFamilyPaysItsCoinsAndQuittingReadsThePageAgain) {
  // "coins" is the price, not the balance: 1000 - 300 = 700. "total" replaces the family count.
  succeed("/family/create", std::string(R"("coins": 300, "total": 41, "memberinfo": {"authority": 1}, )") + MyFamily);
  const QVFAMILYINFO founded{.name = "沐禾", .short_ = "沐", .maxcnt = 20};
  send("EVT_FAMILY_CREATE", &founded);
  EXPECT_EQ(sent("/family/create", "short"), "沐");
  EXPECT_EQ(sent("/family/create", "cnt"), "20");
  EXPECT_TRUE(model().getHasFamily());
  EXPECT_EQ(model().getFamilyCount(), 41);
  EXPECT_EQ(app->userModel->getMyUserInfo().coin, 700u);

  succeed(Info, R"("total": 41, "hasfamily": false)");
  recorder.clear();
  run(Quit);
  EXPECT_FALSE(model().getHasFamily());
  EXPECT_EQ(model().getMyFamily().name, "");
  EXPECT_EQ(finished(), (std::vector{static_cast<int>(Quit), static_cast<int>(Open)}));
  EXPECT_EQ(recorder.count("NTF_FAMILY_BEGIN"), 2);
  EXPECT_EQ(requestCount(Info), 1);
}

TEST_F(FamilyControllerTest, ManagerChangesReadTheMembersAgain) {
  for (const FamilyOperation code : {GrantManager, RevokeManager}) {
    recorder.clear();
    // The reply names authority 2 in both rounds, so even after RevokeManager the model says
    // Administrator: it is the server's list that counts.
    succeed(Members, R"("memberlist": [{"userid": 30003, "authority": 2}])");
    run(code, 30003);
    EXPECT_EQ(finished(), (std::vector{static_cast<int>(code), static_cast<int>(MemberList)}));
    EXPECT_EQ(model().getMembers().front().authority, FamilyModel::Administrator);
  }
  EXPECT_EQ(sent("/family/manager/grant", "memberid"), "30003");
  EXPECT_EQ(sent("/family/manager/revoke", "memberid"), "30003");
}

TEST_F(FamilyControllerTest, RefusalsReportTheReasonAndSomeReadTheFamilyAgain) {
  struct Case {
    FamilyOperation code;
    const char* path;
    int refusal;
    const char* message;  // Of the failure.
    int familyReads;
  };
  // Join, MemberList and Log each appear with a code that reads the family again and with 9, which
  // does not. Code 1890 for MemberList also empties the reason, while 1882 and 1951 keep it.
  const Case cases[] = {
      {Join, "/family/join", 1882, "已满", 1},
      {Join, "/family/join", 9, "已满", 0},
      {MemberList, Members, 1890, "", 1},
      {MemberList, Members, 9, "已满", 0},
      {Log, "/family/record", 1951, "已满", 1},
      {Log, "/family/record", 9, "已满", 0},
      {Rename, "/family/modify/name", 9, "已满", 0},
  };
  // Lets the extra family read succeed, so that it adds no failure of its own.
  succeed(Info, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    SCOPED_TRACE(c.path);
    const int readsBefore = requestCount(Info);
    const auto& failures = recorder.collect<FamilyEvent>("NTF_FAMILY_FAILED");
    fail(c.path, c.refusal, "已满");
    if (c.code == Rename) {
      const QVFAMILYINFO renamed{.name = "新名"};
      send("EVT_FAMILY_MODIFY_INFO", &renamed);
    } else {
      run(c.code, 5);
    }
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front().code, c.code);
    EXPECT_EQ(failures.front().value.asString(), c.message);
    EXPECT_EQ(requestCount(Info) - readsBefore, c.familyReads);
    EXPECT_FALSE(shows("已满"));
    recorder.clear();
  }
}

TEST_F(FamilyControllerTest, ACommonErrorOrACodeOfTheViewsOwnDoesNoFamilyNotice) {
  // Code -10 ends the operation without a failure or finish, although the begin was already sent.
  fail(Info, -10);
  run(Open);
  EXPECT_TRUE(recorder.saw("NTF_FAMILY_BEGIN"));
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_FAILED"));
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_FINISH"));

  recorder.clear();
  for (const int code : {18, 27, 28}) run(static_cast<FamilyOperation>(code));
  // The three names are the events themselves; the single Info request is the one from Open above.
  EXPECT_EQ(recorder.names(), std::vector<std::string>(3, "EVT_FAMILY"));
  EXPECT_TRUE(server.requests(Info).size() == 1);
}

TEST_F(FamilyControllerTest, TheFirstListPageFinishesAndLaterPagesOnlyArrive) {
  succeed("/family/list/info", R"("page": 1, "maxpage": 4, "familylist": [{"rank": 1, "name": "沐禾"}])");
  run(FamilyList);
  EXPECT_EQ(sent("/family/list/info", "page"), "1");
  EXPECT_EQ(finished(), std::vector{static_cast<int>(FamilyList)});
  EXPECT_EQ(model().getFamilyList().maxpage, 4);

  recorder.clear();
  // A later page answers with its own notice and no finish, unlike page 1, which the operation
  // asks for by itself.
  send("EVT_FAMILY_LIST_PAGE", 3);
  EXPECT_EQ(sent("/family/list/info", "page"), "3");
  EXPECT_TRUE(recorder.saw("NTF_FAMILY_LIST_PAGE"));
  EXPECT_TRUE(finished().empty());
}

TEST_F(FamilyControllerTest, APlayersCardComesBeforeTheFinish) {
  const auto& cards = recorder.collect<QVDETAILINFO>("NTF_FAMILY_PLAYERINFO");
  succeed("/player/info", R"("userinfo": {"nick": "阿泽"}, "vipinfo": {"viplevel": 3},
      "myfamily": {"name": "沐禾", "short": "沐"}, "memberinfo": {"authority": 2})");
  run(PlayerCard, 20002);
  ASSERT_EQ(cards.size(), 1u);
  // The reply has no user id, so 20002 comes from the request's argument; card level, family and
  // authority arrive in separate parts and are gathered into show.
  EXPECT_EQ(cards[0].show.userid, 20002u);
  EXPECT_EQ(cards[0].show.familyname, "沐禾");
  EXPECT_EQ(cards[0].show.authority, 2);
  EXPECT_EQ(cards[0].show.viplevel, 3);
  const std::vector<std::string> names = recorder.names();
  EXPECT_LT(std::ranges::find(names, "NTF_FAMILY_PLAYERINFO"), std::ranges::find(names, "NTF_FAMILY_FINISH"));
}

// Welfare

std::string welfare(int type, int status) {
  // A complete body with its own code, as server.reply and replyOnce take it; succeed takes just
  // the inner fields. The reward points start at 50.
  return str_format(R"({"code": 0, "type": %d, "rewardstatus": %d, "conditioninfo": {"rewarduserpoint": 50}})", type,
                    status);
}

TEST_F(FamilyControllerTest, LastWeeksWelfareOpensOnlyWhileItsRewardWaits) {
  struct Case {
    int status;
    int requests;
    int shownType;
  };
  // Status 1 keeps last week's page: one request, type 2. Status 2 makes a second request for type
  // 1, and that page is shown.
  for (const auto& [status, requests, shownType] : {Case{1, 1, 2}, Case{2, 2, 1}}) {
    SCOPED_TRACE(status);
    recorder.clear();
    const int before = requestCount(Welfare);
    // The one-off reply answers first; any later request falls back to the standing one, which is
    // this week's.
    server.replyOnce(Welfare, welfare(2, status));
    server.reply(Welfare, welfare(1, 0));
    run(OpenWelfare, 2);
    EXPECT_EQ(requestCount(Welfare) - before, requests);
    EXPECT_EQ(sent(Welfare, "type"), std::to_string(shownType));
    EXPECT_EQ(recorder.count("NTF_SHOW_FAMILYWELFARE"), 1);
    EXPECT_EQ(model().getFamilyWelfareType(), shownType);
  }
}

TEST_F(FamilyControllerTest, WelfareRefusalsReadTheFamilyOrTheWelfareAgainButASilentOneShowsNothing) {
  struct Case {
    FamilyOperation code;
    int refusal;
    int familyReads;
    int welfareReads;  // Beyond the refused one.
    bool failed;
  };
  // Code 2640 reads the family again for OpenWelfare but is swallowed by the silent refresh. 2643
  // reads the family, 2652 the welfare, and 2642 and 9 just fail.
  const Case cases[] = {
      {RefreshWelfareSilently, 2640, 0, 0, false}, {OpenWelfare, 2640, 1, 0, true},    {OpenWelfare, 2642, 0, 0, true},
      {RefreshWelfare, 2643, 1, 0, true},          {RefreshWelfare, 2652, 0, 1, true}, {RefreshWelfare, 9, 0, 0, true},
  };
  succeed(Info, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    SCOPED_TRACE(static_cast<int>(c.code));
    recorder.clear();
    const int families = requestCount(Info);
    const int welfares = requestCount(Welfare);
    // One-off, since code 2652 asks for the welfare again and must then meet a good reply.
    server.replyOnce(Welfare, str_format(R"({"code": %d, "reason": "未开放"})", c.refusal));
    server.reply(Welfare, welfare(2, 0));
    run(c.code, 2);
    EXPECT_EQ(requestCount(Info) - families, c.familyReads);
    EXPECT_EQ(requestCount(Welfare) - welfares - 1, c.welfareReads);
    EXPECT_EQ(recorder.saw("NTF_FAMILY_FAILED"), c.failed);
    EXPECT_EQ(recorder.saw("NTF_FAMILY_BEGIN"), c.code != RefreshWelfareSilently || c.familyReads > 0);
  }
}

TEST_F(FamilyControllerTest, ATakenRewardCreditsTheTotalsAndShowsTheChanges) {
  server.reply(Welfare, welfare(2, 1));
  run(RefreshWelfare, 2);
  const auto& shown = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  succeed(WelfareReward, R"("rewardlist": [{"propid": 800, "propchg": 2000, "propnum": 5000},
      {"propid": 1010, "propchg": 2, "propnum": 7}])");
  const int welfares = requestCount(Welfare);
  run(TakeWelfare);
  // The model takes propnum, the new total (5000 for prop 800, 7 for 1010), while the reward
  // notice shows propchg, the gain (2000).
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 5000u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 7);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_EQ(shown[0][0].propid, 800);
  EXPECT_EQ(shown[0][0].num, 2000);
  EXPECT_TRUE(recorder.saw("NTF_UPDATE_FAMILYWELFARE_STAUSE"));
  EXPECT_EQ(requestCount(Welfare) - welfares, 1);
  EXPECT_EQ(sent(Welfare, "type"), "2");
}

TEST_F(FamilyControllerTest, ARefusedRewardReadsTheFamilyOrLastWeeksWelfareAgain) {
  struct Case {
    int refusal;
    int familyReads;
    int welfareReads;
  };
  succeed(Info, "");
  server.reply(Welfare, welfare(2, 1));
  // 2651 reads the family; 9 and -10 read the welfare. -10 gives no failure notice but is still
  // followed by that read.
  for (const auto& [refusal, familyReads, welfareReads] : {Case{2651, 1, 0}, Case{9, 0, 1}, Case{-10, 0, 1}}) {
    SCOPED_TRACE(refusal);
    recorder.clear();
    const int families = requestCount(Info);
    const int welfares = requestCount(Welfare);
    fail(WelfareReward, refusal, "已领取");
    run(TakeWelfare);
    EXPECT_EQ(requestCount(Info) - families, familyReads);
    EXPECT_EQ(requestCount(Welfare) - welfares, welfareReads);
    EXPECT_EQ(recorder.count("NTF_FAMILY_FAILED"), refusal > 0 ? 1 : 0);
    EXPECT_FALSE(recorder.saw("NTF_GET_REWARD"));
  }
}

TEST_F(FamilyControllerTest, TheWelfareConditionIsStoredWithThisWeeksWelfare) {
  server.reply(Welfare, welfare(1, 0));
  run(RefreshWelfare, 1);
  // The stored welfare has 50 reward points, so the 80 found afterwards can only come from this
  // setting.
  run(SetWelfareCondition, 80);
  EXPECT_EQ(sent("/family/welfare/condition", "rewarduserpoint"), "80");
  EXPECT_EQ(model().getFamilyWelfareInfo(1).condition.rewarduserpoint, 80);
  EXPECT_EQ(finished().back(), static_cast<int>(SetWelfareCondition));
}

// Shop and copper

TEST_F(FamilyControllerTest, BuyingFromTheShopCreditsThePropsOrSaysThatCopperIsShort) {
  const auto& shown = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  succeed(ShopBuy, R"("familylevel": 3, "memberinfo": {"familycopper": 40},
      "familyshoplist": [{"productid": "p1", "leftnum": 4}], "props": [{"propid": 1010, "changenum": 1, "propnum": 6}])");
  send("EVT_FAMILY_SHOP_EXCHANGE", ValueMap{{"goods", "p1"}, {"num", 1}});
  EXPECT_EQ(sent(ShopBuy, "productid"), "p1");
  // Buying sends no begin notice, though it finishes like the other operations.
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_BEGIN"));
  EXPECT_EQ(model().getMyFamilyCopper(), 40);
  EXPECT_EQ(model().getMyFamily().familylevel, 3);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 6);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].front().num, 1);
  EXPECT_EQ(finished(), std::vector{static_cast<int>(BuyProp)});

  recorder.clear();
  // Code 2064 has a notice of its own in place of the failure, and the copper stays at the 40 of
  // the first purchase.
  fail(ShopBuy, 2064, "铜币不足");
  send("EVT_FAMILY_SHOP_EXCHANGE", ValueMap{{"goods", "p1"}, {"num", 1}});
  EXPECT_TRUE(recorder.saw("NTF_FAMILY_COPPER_NOT_ENOUGH"));
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_FAILED"));
  EXPECT_EQ(model().getMyFamilyCopper(), 40);
}

TEST_F(FamilyControllerTest, ExchangingPropsForCopperLeavesTheirRestInThePackage) {
  succeed(CopperExchange, R"("familycopper": 90, "proplist": [{"propid": 1004, "leftnum": 2}])");
  // 3 of prop 1004 are offered; the reply's leftnum 2 then becomes the amount in the package.
  const std::map<int, int> given{{1004, 3}};
  send("EVT_FAMILY_COPPER_EXCHANGE", &given);
  EXPECT_FALSE(sent(CopperExchange, "options").empty());
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1004), 2);
  EXPECT_EQ(model().getMyFamilyCopper(), 90);
  EXPECT_EQ(finished(), std::vector{static_cast<int>(ExchangeForCopper)});

  succeed(Info, "");
  // Code 2050 reads the family again and 9 does not, but both report the failure, which makes the
  // 2 counted at the end.
  for (const auto& [refusal, familyReads] : {std::pair{2050, 1}, std::pair{9, 0}}) {
    const int families = requestCount(Info);
    fail(CopperExchange, refusal);
    send("EVT_FAMILY_COPPER_EXCHANGE", &given);
    EXPECT_EQ(requestCount(Info) - families, familyReads);
  }
  EXPECT_EQ(recorder.count("NTF_FAMILY_FAILED"), 2);
}

TEST_F(FamilyControllerTest, TheCopperRatesAndTheShopAreStored) {
  succeed("/family/shop/familycopper/config",
          R"("minfamilycopper": 10, "exchangeconfig": [{"propid": 1004, "familycopper": 5}])");
  run(CopperRates);
  EXPECT_EQ(model().getMinExchangeCopper(), 10);
  EXPECT_EQ(model().getFamilyExchangeCfg().front().familycopper, 5);
  EXPECT_TRUE(recorder.saw("NTF_FAMILY_BEGIN"));

  // Without this the begin notice of CopperRates would spoil the check that Shop sends none.
  recorder.clear();
  succeed("/family/shop/product/config",
          R"("familylevel": 2, "familycopper": 70, "familyshoplist": [{"productid": "p1"}])");
  run(Shop);
  EXPECT_FALSE(recorder.saw("NTF_FAMILY_BEGIN"));
  EXPECT_EQ(model().getFamilyShopItem().size(), 1u);
  // Here the copper stands beside the shop list, not inside memberinfo as in the purchase reply,
  // and must be stored all the same.
  EXPECT_EQ(model().getMyFamilyCopper(), 70);
  EXPECT_EQ(finished(), std::vector{static_cast<int>(Shop)});

  succeed(Info, "");
  // Code 2060 makes the shop read the family once; no earlier step of this test asked for it, so
  // the total is 1.
  fail("/family/shop/product/config", 2060);
  run(Shop);
  EXPECT_EQ(requestCount(Info), 1);
}

}  // namespace

#include <ctime>
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/member/entry/VipEnterance.h"
#include "features/member/kick/KickDialog.h"
#include "features/member/privileges/GetGiftBagDialog.h"
#include "features/member/privileges/MemberPrivilegeDialog.h"
#include "features/member/privileges/PrivilegeCards.h"
#include "features/member/privileges/VipGradeDialog.h"
#include "features/member/trial/TryOutMember.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"

#include "util/TimeUtil.h"

namespace {

// Nine levels; level 3 lacks the purchase bonus; the room-fee discounts of levels 1 and 2 are 80 and 85.
QVMEMBERCONFIGINFO nineLevels() {
  QVMEMBERCONFIGINFO config{.datepoint = 10, .yearpoint = 20, .lesspoint = 5};
  for (int level = 1; level <= 9; ++level) {
    config.vippoint.push_back((level - 1) * 100);
    std::vector<QVPRIVILEGEINFO>& privileges = config.privileges[level];
    if (level != 3) privileges.push_back({.privilegeid = privilege::Purchase, .per = level * 2});
    privileges.push_back({.privilegeid = privilege::Relief, .money = 1000 * level, .times = level - 1});
    if (level <= 2) privileges.push_back({.privilegeid = privilege::RoomFee, .discount = level == 1 ? 80 : 85});
    config.giftbags[level] = {.money = 1000 * level, .props = {{.id = prop::KickCard, .num = level}}};
  }
  return config;
}

std::string daysAhead(int days) {
  // On the application's clock.
  const std::time_t then = util::TimeUtil::MillisecondToNow() / 1000 + std::time_t{days} * 86400;
  std::tm local{};
  localtime_r(&then, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

QVSHOPITEMINFO package(int buyPropId, int coins) {
  return {
      .type = 3, .id = std::to_string(buyPropId), .buypropid = buyPropId, .costinfo = {{coins, prop::Coins, coins}}};
}

class MemberViewsTest : public ViewFixture {
 protected:
  MemberViewsTest() {
    app->memberModel->setMemberConfigInfo(nineLevels());
    app->memberModel->setMemberInfoAvailable(true);
  }
  static void becomeMember(int type, int level, const std::string& endDate = "2099-01-01", int yearFlag = 0) {
    app->memberModel->setMemberInfo(
        {.viplevel = level, .vippoint = 100 * level, .viptype = type, .yearflag = yearFlag, .vipendtime = endDate});
  }
  static void sellPackages(int monthCoins, int yearCoins) {
    app->shopModel->setShopConfig(
        {.ver = 1, .items = {package(prop::MonthMembership, monthCoins), package(prop::YearMembership, yearCoins)}});
  }
  static std::string card(const std::vector<QVPRIVILEGECARDINFO>& cards, int type) {
    for (const QVPRIVILEGECARDINFO& each : cards) {
      if (each.itemType == type) return each.prizeText;
    }
    return "?";
  }
};

TEST_F(MemberViewsTest, ALevelShowsItsOwnFiguresAndNoneThatItLacks) {
  std::vector<QVPRIVILEGECARDINFO> cards = dialogPrivilegeCards();
  fillDialogCards(cards, 1);
  EXPECT_EQ(card(cards, RoomFeeItem), "8") << "80 per cent is 8 折";
  EXPECT_EQ(card(cards, PurchaseItem), " +2%");
  fillDialogCards(cards, 2);
  EXPECT_EQ(card(cards, RoomFeeItem), "85");
  fillDialogCards(cards, 3);
  EXPECT_EQ(card(cards, PurchaseItem), "") << "not level 2's figure";
  EXPECT_EQ(card(cards, RoomFeeItem), "");

  std::vector<QVPRIVILEGECARDINFO> tab = userCentrePrivilegeCards();
  fillUserCentreCards(tab);
  EXPECT_EQ(card(tab, RoomFeeItem), "周末房费优惠") << "a non-member sees the highest level, which has no discount";
  EXPECT_EQ(card(tab, ReliefItem), "+9000豆");
  becomeMember(MemberModel::MonthMember, 1);
  fillUserCentreCards(tab);
  EXPECT_EQ(card(tab, RoomFeeItem), "周末房费8折优惠");
}

TEST_F(MemberViewsTest, ThePrivilegesOpenOnTheMembersLevelAndTheBagOfTheChosenOne) {
  becomeMember(MemberModel::MonthMember, 12);
  const MemberPrivilegeDialog* dialog = show(MemberPrivilegeDialog::create());
  wait(0.4f);
  shot("member_privileges");
  EXPECT_EQ(dialog->selectedLevel(), 9) << "the highest shown level";
  tap("2级");
  EXPECT_EQ(dialog->selectedLevel(), 2);
  tap("2级会员礼包");
  EXPECT_EQ(recorder.last("SHOW_GIFT_BAG_DIALOG").asInt(), 2);
  tap("购买会员");
  EXPECT_EQ(recorder.last("NTF_SHOW_SHOP").asInt(), 2);
  EXPECT_FALSE(sees("选择会员等级查看对应特权"));
}

TEST_F(MemberViewsTest, WithoutAConfigurationTheLevelButtonsComeWithIt) {
  app->memberModel->setMemberConfigInfo({});
  app->memberModel->setMemberInfoAvailable(false);
  MemberPrivilegeDialog* dialog = show(MemberPrivilegeDialog::create());
  wait(0.4f);
  wait(0.1f);
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_CONFIG"));
  EXPECT_FALSE(sees("9级"));
  app->memberModel->setMemberConfigInfo(nineLevels());
  EventWrapper::dispatchEvent("EVT_GET_MEMBER_CONFIG_FINISH");
  EventWrapper::dispatchEvent("EVT_GET_MEMBER_CONFIG_FINISH");
  EXPECT_TRUE(sees("9级"));
  EXPECT_EQ(dialog->selectedLevel(), 1);
  dialog->removeFromParent();
}

TEST_F(MemberViewsTest, TheGiftBagTakesOnlyAConfiguredLevelAndIsForCurrentMembers) {
  struct Case {
    int given;
    int type;
    int level;
    int shown;
  };
  for (const Case& c : {Case{12, MemberModel::MonthMember, 3, 3}, Case{0, MemberModel::NoMember, 0, 9},
                        Case{5, MemberModel::NoMember, 0, 5}}) {
    becomeMember(c.type, c.level);
    GetGiftBagDialog* bag = GetGiftBagDialog::create(c.given);
    EXPECT_EQ(bag->shownLevel(), c.shown) << c.given;
  }
  becomeMember(MemberModel::NoMember, 0);
  show(GetGiftBagDialog::create());
  wait(0.4f);
  EXPECT_TRUE(shows("可领取（展示内容为最高等级会员大礼包）"));
  tap("领取");
  EXPECT_EQ(recorder.last("SHOW_NON_MEMBER_DIALOG").asInt(), 0);
  EXPECT_FALSE(sees("双倍积分卡每张2小时，获得立即生效；"));

  becomeMember(MemberModel::TrialMember, 2);
  show(GetGiftBagDialog::create());
  wait(0.4f);
  shot("member_gift_bag");
  tap("领取");
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_AWARD_INFO"));
  EventWrapper::dispatchEvent("NTF_GET_MEMBER_AWARD_FINISH", ValueMap{{"code", 0}});
  wait(1);
  EXPECT_FALSE(sees("礼包领取成功，已存入金猪内！"));
  wait(1.5f);
  EXPECT_TRUE(shows("礼包领取成功，已存入金猪内！"));
}

TEST_F(MemberViewsTest, TheMarkerStaysOnItsChart) {
  EXPECT_EQ(VipGradeDialog::markerPosition(8, 8), Vec2(820, 357));
  EXPECT_EQ(VipGradeDialog::markerPosition(9, 12), Vec2(841, 365));
  EXPECT_EQ(VipGradeDialog::markerPosition(11, 9), Vec2(828, 357)) << "another count uses the seven-level chart";
  EXPECT_EQ(VipGradeDialog::markerPosition(7, 0), Vec2(145, 130));
  EXPECT_EQ(VipGradeDialog::chartPicture(8), "bg/bg_vip_grade_8.png");

  becomeMember(MemberModel::YearMember, 4);
  VipGradeDialog* grade = show(VipGradeDialog::create());
  grade->setDialogType(VipGradeDialog::Levels);
  wait(0.4f);
  shot("member_grade");
  EXPECT_TRUE(sees("会员等级"));
  EXPECT_FALSE(sees("开通年会员")) << "a year member is offered nothing";
}

TEST_F(MemberViewsTest, TheEntryOffersWhatFollowsTheMembership) {
  sellPackages(30, 298);
  const std::string inThreeHundredDays = daysAhead(300);
  struct Case {
    int type;
    int level;
    int yearFlag;
    std::string end;
    std::string text;
    std::string event;
    int bought;  // The package, or the member type of a renewal.
    int num;
  };
  const Case cases[] = {
      {MemberModel::NoMember, 0, 0, "", "开通会员>>", "EVT_SHOW_BUY_DIALOG", prop::MonthMembership, 0},
      {MemberModel::TrialMember, 1, 0, inThreeHundredDays, "开通会员>>", "EVT_SHOW_BUY_DIALOG", prop::MonthMembership,
       0},
      {MemberModel::YearMember, 3, 1, inThreeHundredDays, "续费会员>>", "EVT_SHOW_BUY_DIALOG", prop::YearMembership, 0},
      {MemberModel::NoMember, 3, -1, "2020-01-01", "续费会员>>", "EVT_SHOW_BUY_DIALOG", prop::YearMembership, 0},
      {MemberModel::MonthMember, 2, 0, inThreeHundredDays, "升级年会员>>", "NTF_BUY_SHOPVIPNUM_ITEM", 2, 3},
      {MemberModel::MonthMember, 2, 0, "2099-01-01", "升级年会员>>", "NTF_BUY_SHOPVIPNUM_ITEM", 1, 1},
  };
  for (const Case& c : cases) {
    becomeMember(c.type, c.level, c.end, c.yearFlag);
    const VipEnterance::Offer offer = VipEnterance::offerOf();
    EXPECT_EQ(VipEnterance::textOf(), c.text) << c.type << " " << c.end;
    EXPECT_EQ(offer.event, c.event) << c.type << " " << c.end;
    if (c.event == "EVT_SHOW_BUY_DIALOG") {
      EXPECT_EQ(offer.request.item.buypropid, c.bought);
      EXPECT_EQ(offer.request.position, 4);
    } else {
      EXPECT_EQ(offer.renewal.at("membertype").asInt(), c.bought) << c.end;
      EXPECT_EQ(offer.renewal.at("num").asInt(), c.num) << c.end;
    }
  }
  sellPackages(100, 298);
  becomeMember(MemberModel::MonthMember, 2, inThreeHundredDays);
  EXPECT_EQ(VipEnterance::offerOf().renewal.at("membertype").asInt(), 1) << "three months cost more than a year";

  VipEnterance* entry = show(VipEnterance::create(3, EnteranceUserInfo));
  wait(0.4f);
  entry->setClickEvent("NTF_EXP_CLOSE_USER_INFO");
  tap("升级年会员>>");
  EXPECT_EQ(recorder.names().back(), "NTF_EXP_CLOSE_USER_INFO");
}

TEST_F(MemberViewsTest, TheGoldPigCountsInSevenDigits) {
  EXPECT_EQ(TryOutMember::leadingZeros(8), "000000");
  EXPECT_EQ(TryOutMember::leadingZeros(12345678), "");
  app->memberModel->setMemberTryOut({.hasreward = false,
                                     .totalmoney = 2000,
                                     .validenddate = "2099-01-07",
                                     .moneylist = {{"会员礼包", 2000}},
                                     .proplist = {{"踢人卡", 1}}});
  app->memberModel->setShowTryOut(true);
  show(TryOutMember::create());
  wait(0.4f);
  shot("member_gold_pig");
  EXPECT_TRUE(shows("2099-01-07前成为正式会员，即可领取全部奖励"));
  tap("道具礼包>>");
  wait(0.3f);
  EXPECT_TRUE(shows("踢人卡×1"));
  tap(engine::Vec2{5, 5});
  wait(0.3f);
  EXPECT_FALSE(sees("踢人卡×1"));
  wait(5);
  EXPECT_TRUE(shows("会员礼包2000豆")) << "the bubble names what was stored";
  tap("button/btn_tryout_receive.png");
  EXPECT_TRUE(recorder.saw("NTF_BECOME_MEMBER"));
  EXPECT_FALSE(sees("道具礼包>>"));
}

TEST_F(MemberViewsTest, AKickRefusalOffersWhatItsDialogNames) {
  app->shopModel->setShopConfig(
      {.ver = 1,
       .items = {package(prop::MonthMembership, 30),
                 package(prop::YearMembership, 298),
                 {.type = 2, .id = "kick", .buypropid = prop::KickCard, .costinfo = {{2000, prop::Beans, 2000}}}}});
  struct Case {
    int dialogId;
    const char* offer;
    int bought;
  };
  for (const Case& c : {Case{KickDialog::KickCard, "购买", prop::KickCard},
                        Case{KickDialog::MonthToKick, "购买会员", prop::MonthMembership},
                        Case{KickDialog::YearToRise, "提升等级", prop::YearMembership}}) {
    show(KickDialog::create("你的踢人卡不足了，不能踢走哦。", c.dialogId));
    wait(0.4f);
    const auto& requests = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
    tap(c.offer);
    ASSERT_EQ(requests.size(), 1U) << c.dialogId;
    EXPECT_EQ(requests.back().item.buypropid, c.bought);
    EXPECT_EQ(requests.back().position, 4);
    EXPECT_FALSE(sees("你的踢人卡不足了，不能踢走哦。"));
  }
  show(KickDialog::create("游戏已经开始，不能使用踢人卡。", KickDialog::Nothing));
  wait(0.4f);
  shot("member_kick_refused");
  EXPECT_TRUE(sees("确定"));
  EXPECT_FALSE(sees("购买"));
}

}  // namespace

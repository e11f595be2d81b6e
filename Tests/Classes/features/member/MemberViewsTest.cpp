/*
 * Drives the membership views against a model filled by hand and checks what they show, which
 * events they send and where they stand. A nine-level configuration supplies the figures, and a
 * small helper turns the user into a member of a given type, level and end date. The views read
 * the shared model when they open, so a test sets the member first, then shows the view, lets it
 * settle, and taps. The recorder holds the events that answer the taps. A second, parameterized
 * fixture opens the views at several window sizes.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Faces.h"
#include "config/Props.h"
#include "features/member/centre/UserMemberLayer.h"
#include "features/member/entry/VipEnterance.h"
#include "features/member/kick/BeKickDialog.h"
#include "features/member/kick/KickDialog.h"
#include "features/member/privileges/GetGiftBagDialog.h"
#include "features/member/privileges/MemberPrivilegeDialog.h"
#include "features/member/privileges/PrivilegeCards.h"
#include "features/member/privileges/VipGradeDialog.h"
#include "features/member/trial/BecomeMember.h"
#include "features/member/trial/TryOutButton.h"
#include "features/member/trial/TryOutMember.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"

#include "util/TimeUtil.h"

namespace {

// Nine levels; level 3 lacks the purchase bonus; the room-fee discounts of levels 1 and 2 are 80 and 85.
QVMEMBERCONFIGINFO nineLevels() {
  // The figures grow with the level so that each one betrays its origin: a relief of 9000 can come
  // from level 9 alone, and a purchase bonus of 2 per cent from level 1.
  QVMEMBERCONFIGINFO config{.datepoint = 10, .yearpoint = 20, .lesspoint = 5};
  for (int level = 1; level <= 9; ++level) {
    // Thresholds run from 0 for level 1 to 800 for level 9. A level's progress is measured against
    // the next entry, so level 2 strives for 200.
    config.vippoint.push_back((level - 1) * 100);
    std::vector<QVPRIVILEGEINFO>& privileges = config.privileges[level];
    if (level != 3) privileges.push_back({.privilegeid = privilege::Purchase, .per = level * 2});
    privileges.push_back({.privilegeid = privilege::Relief, .money = 1000 * level, .times = level - 1});
    if (level <= 2) privileges.push_back({.privilegeid = privilege::RoomFee, .discount = level == 1 ? 80 : 85});
    config.giftbags[level] = {.money = 1000 * level, .props = {{.id = prop::KickCard, .num = level}}};
  }
  return config;
}

// Gives a local date as year, month and day, the form in which the model holds an end date. The
// cast widens the product before it is formed, as days times 86400 would leave 32 bits after some
// 24,855 days.
std::string daysAhead(int days) {
  // On the application's clock.
  const std::time_t then = util::TimeUtil::MillisecondToNow() / 1000 + std::time_t{days} * 86400;
  std::tm local{};
  localtime_r(&then, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// A shop entry for a membership, priced in coins; the entry's id is simply its prop id as text.
QVSHOPITEMINFO package(int buyPropId, int coins) {
  return {
      .type = 3, .id = std::to_string(buyPropId), .buypropid = buyPropId, .costinfo = {{coins, prop::Coins, coins}}};
}

class MemberViewsTest : public ViewFixture {
 protected:
  MemberViewsTest() {
    // Configuration and flag are both set here, so views open with their data at hand; a test of
    // the waiting state has to undo both.
    app->memberModel->setMemberConfigInfo(nineLevels());
    app->memberModel->setMemberInfoAvailable(true);
  }
  // Replaces the whole member record. The points are 100 times the level, which is exactly the
  // next level's threshold: a member of level 4 has 400 of 400. Tests that need a figure in
  // between set the record themselves.
  static void becomeMember(int type, int level, const std::string& endDate = "2099-01-01", int yearFlag = 0) {
    app->memberModel->setMemberInfo(
        {.viplevel = level, .vippoint = 100 * level, .viptype = type, .yearflag = yearFlag, .vipendtime = endDate});
  }
  // Replaces the shop's whole stock, so a second call changes the prices and leaves no older
  // package behind.
  static void sellPackages(int monthCoins, int yearCoins) {
    app->shopModel->setShopConfig(
        {.ver = 1, .items = {package(prop::MonthMembership, monthCoins), package(prop::YearMembership, yearCoins)}});
  }
  // Returns the text of the first card of the kind. The question mark stands for a missing card,
  // which an empty string could not, since that is what a card without a figure holds.
  static std::string card(const std::vector<QVPRIVILEGECARDINFO>& cards, int type) {
    for (const QVPRIVILEGECARDINFO& each : cards) {
      if (each.itemType == type) return each.prizeText;
    }
    return "?";
  }
  // How far a text's colour stands out from the track beside its left end, as a contrast ratio.
  double contrastOnTrack(const std::string& text) {
    const auto luminance = [](engine::Color color) {
      const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    // A missing node and one that is not a label both end up as null here.
    const auto* progress = dynamic_cast<const Label*>(find(text));
    if (!progress) {
      // ASSERT macros need a void function, so the failure is added by hand; the 0 returned then
      // misses the callers' minimum of 4.5 too.
      ADD_FAILURE() << "no " << text;
      return 0;
    }
    const Rect box = progress->worldBounds();
    // The track is read from the rendered picture, four pixels left of the text, while the text's
    // own colour comes from the label, as its edges are blended with the ground.
    const double track = luminance(pixel(static_cast<int>(box.left()) - 4, static_cast<int>(box.center().y)));
    const double shown = luminance(progress->displayedColor());
    return (std::max(track, shown) + 0.05) / (std::min(track, shown) + 0.05);
  }
};

// One list of cards is filled three times over, as happens when the chosen level changes. A level
// without a privilege has to empty the card, or the figure of the level before would stay.
TEST_F(MemberViewsTest, ALevelShowsItsOwnFiguresAndNoneThatItLacks) {
  std::vector<QVPRIVILEGECARDINFO> cards = dialogPrivilegeCards();
  fillDialogCards(cards, 1);
  EXPECT_EQ(card(cards, RoomFeeItem), "8") << "80 per cent is 8 折";
  EXPECT_EQ(card(cards, PurchaseItem), " +2%");
  fillDialogCards(cards, 2);
  // A discount of 80 loses its zero and reads 8, while 85 keeps both digits.
  EXPECT_EQ(card(cards, RoomFeeItem), "85");
  fillDialogCards(cards, 3);
  EXPECT_EQ(card(cards, PurchaseItem), "") << "not level 2's figure";
  EXPECT_EQ(card(cards, RoomFeeItem), "");

  std::vector<QVPRIVILEGECARDINFO> tab = userCentrePrivilegeCards();
  fillUserCentreCards(tab);
  EXPECT_EQ(card(tab, RoomFeeItem), "周末房费优惠") << "a non-member sees the highest level, which has no discount";
  // Level 9's relief is 9 × 1000, which shows that the tab took the highest level for a user
  // without one.
  EXPECT_EQ(card(tab, ReliefItem), "+9000豆");
  becomeMember(MemberModel::MonthMember, 1);
  fillUserCentreCards(tab);
  EXPECT_EQ(card(tab, RoomFeeItem), "周末房费8折优惠");
}

// A member may stand above the configured levels; the dialog then opens on the last of them, here
// 9 for level 12. The bag's button follows the chosen level and not the member's, so its event
// carries 2.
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
  // Going to the shop closes the dialog.
  EXPECT_FALSE(sees("选择会员等级查看对应特权"));
}

// The dialog can open before its configuration has come: it asks for it, shows no level buttons,
// and builds them when the finishing event arrives.
TEST_F(MemberViewsTest, WithoutAConfigurationTheLevelButtonsComeWithIt) {
  app->memberModel->setMemberConfigInfo({});
  app->memberModel->setMemberInfoAvailable(false);
  MemberPrivilegeDialog* dialog = show(MemberPrivilegeDialog::create());
  wait(0.4f);
  wait(0.1f);
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_CONFIG"));
  EXPECT_FALSE(sees("9级"));
  app->memberModel->setMemberConfigInfo(nineLevels());
  // The model has to be filled before the event is sent, because the dialog reads its levels from
  // there. The event comes twice, and the selection has to stay on level 1.
  EventWrapper::dispatchEvent("EVT_GET_MEMBER_CONFIG_FINISH");
  EventWrapper::dispatchEvent("EVT_GET_MEMBER_CONFIG_FINISH");
  EXPECT_TRUE(sees("9级"));
  EXPECT_EQ(dialog->selectedLevel(), 1);
  dialog->removeFromParent();
}

// A given level counts if it is configured, as 5 is. Otherwise the member's own level is taken, 3
// for a given 12, and for a user without a level the highest, 9.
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
  // A non-member who taps to receive is sent to the dialog for non-members, and the bag closes.
  EXPECT_EQ(recorder.last("SHOW_NON_MEMBER_DIALOG").asInt(), 0);
  EXPECT_FALSE(sees("双倍积分卡每张2小时，获得立即生效；"));

  // A trial member counts as a current one, so the same button asks for the award.
  becomeMember(MemberModel::TrialMember, 2);
  show(GetGiftBagDialog::create());
  wait(0.4f);
  shot("member_gift_bag");
  tap("领取");
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_AWARD_INFO"));
  EventWrapper::dispatchEvent("NTF_GET_MEMBER_AWARD_FINISH", ValueMap{{"code", 0}});
  // Success is not announced at once: the message is still absent after one second and there after
  // two and a half.
  wait(1);
  EXPECT_FALSE(sees("礼包领取成功，已存入金猪内！"));
  wait(1.5f);
  EXPECT_TRUE(shows("礼包领取成功，已存入金猪内！"));
}

// The first argument is the number of levels, which chooses the chart, and the second is the
// member's level. Levels outside the chart, such as 12 of nine or 0 of seven, still get a point on
// it.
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

// Every level of the chart has its mark, the growth points that reach it above the mark and its caption under it on
// the chart's foot, inside the chart; the progress figures read clearly on their cream track.
TEST_F(MemberViewsTest, TheChartMarksEachThresholdAndTheProgressReads) {
  // Level 4 with 400 points gives the progress text read at the end; the thresholds come from the
  // configuration.
  becomeMember(MemberModel::MonthMember, 4);
  show(VipGradeDialog::create());
  wait(0.4f);
  const Node* chart = find("bg/bg_vip_grade_9.png");
  ASSERT_NE(chart, nullptr);
  const Rect area = chart->worldBounds();
  std::vector<engine::inspection::Sight> dots = engine::inspection::find("member/icon_level_dot.png");
  ASSERT_EQ(dots.size(), 9u);
  // The dots are put in order from left to right, so that index level - 1 is the level's mark
  // whatever order the search returned.
  std::ranges::sort(dots, {}, [](const engine::inspection::Sight& dot) { return dot.box.center().x; });
  for (int level = 1; level <= 9; ++level) {
    const Node* threshold = find(std::to_string((level - 1) * 100));
    ASSERT_NE(threshold, nullptr) << level;
    const Rect box = threshold->worldBounds();
    EXPECT_TRUE(box.left() >= area.left() && box.right() <= area.right() && box.bottom() >= area.bottom() &&
                box.top() <= area.top())
        << level;
    const Rect dot = dots[static_cast<size_t>(level - 1)].box;
    // The y axis points upwards: the figure's lower edge must not lie below the mark's upper one.
    EXPECT_GE(box.bottom(), dot.top()) << "level " << level << "'s figure stands above its mark";
    const Node* caption = find(str_format("%d级", level));
    ASSERT_NE(caption, nullptr) << level;
    EXPECT_NEAR(caption->worldBounds().center().x, dot.center().x, 1) << "level " << level << "'s caption";
    EXPECT_LT(caption->worldBounds().top(), dot.bottom()) << level;
  }
  // 400 is also level 5's threshold, hence the same number on both sides.
  EXPECT_GE(contrastOnTrack("400/400"), 4.5);
}

// The member tab's figures, white on the same cream track, could hardly be read.
TEST_F(MemberViewsTest, TheMemberTabsProgressReadsOnItsTrack) {
  becomeMember(MemberModel::MonthMember, 2);
  // Overrides the helper's 200 points with 150, halfway between the thresholds of level 2 and
  // level 3, so the two numbers of the text differ.
  app->memberModel->setMemberInfo(
      {.viplevel = 2, .vippoint = 150, .viptype = MemberModel::MonthMember, .vipendtime = "2099-03-01"});
  UserMemberLayer* tab = show(UserMemberLayer::create());
  wait(0.4f);
  EXPECT_GE(contrastOnTrack("150/200"), 4.5);
  tab->removeFromParent();
}

// Who has no paid membership is offered the month package, a current or lapsed year member the
// year package again, and a month member the step up to a year. The first two open the buying
// dialog with a shop item; the step up sends a renewal with a member type and a count.
TEST_F(MemberViewsTest, TheEntryOffersWhatFollowsTheMembership) {
  sellPackages(30, 298);
  // Counted from the current day, so that the remaining time stays the same whenever the test
  // runs. Two months of 30 days added to 300 make 360, short of a year, and three make 390, which
  // fits the count of 3 expected below.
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
    // The offer has two forms, and which one is filled depends on the event, so each is checked on
    // its own fields.
    if (c.event == "EVT_SHOW_BUY_DIALOG") {
      EXPECT_EQ(offer.request.item.buypropid, c.bought);
      EXPECT_EQ(offer.request.position, 4);
    } else {
      EXPECT_EQ(offer.renewal.at("membertype").asInt(), c.bought) << c.end;
      EXPECT_EQ(offer.renewal.at("num").asInt(), c.num) << c.end;
    }
  }
  // Price decides between the two ways up. At 30 coins three months cost 90 against 298 and months
  // are offered; at 100 they cost 300, and the year wins.
  sellPackages(100, 298);
  becomeMember(MemberModel::MonthMember, 2, inThreeHundredDays);
  EXPECT_EQ(VipEnterance::offerOf().renewal.at("membertype").asInt(), 1) << "three months cost more than a year";

  VipEnterance* entry = show(VipEnterance::create(3, EnteranceUserInfo));
  wait(0.4f);
  entry->setClickEvent("NTF_EXP_CLOSE_USER_INFO");
  tap("升级年会员>>");
  // The event set by the owner has to come last, after the offer's own.
  EXPECT_EQ(recorder.names().back(), "NTF_EXP_CLOSE_USER_INFO");
}

// Faces are divided into classes by number, and a trial member may take those of the month class.
// A refusal gives its message and puts the frame back on face 3, the one the user has.
TEST_F(MemberViewsTest, AFaceIsForTheMembersOfItsClass) {
  app->userModel->setMyUserId(7);
  // The avatar is the standard one of face 3; any other name would count as an uploaded picture
  // and bring up the question tested at the end.
  app->userModel->updateUserInfo({.id = 7, .face = 3, .avatar = config::getFaceAvatarName(3), .nick = "小明"});
  struct Case {
    int type;
    int face;
    std::string refusal;  // Empty when the face is taken.
  };
  const Case cases[] = {
      {MemberModel::NoMember, config::FirstMonthFace, "只有会员才能使用靓丽头像，快成为会员吧"},
      {MemberModel::MonthMember, config::FirstYearFace, "你不是年会员，不能使用这个头像哦"},
      {MemberModel::TrialMember, config::FirstMonthFace, ""},
      {MemberModel::YearMember, config::FirstYearFace, ""},
  };
  for (const Case& c : cases) {
    becomeMember(c.type, c.type == MemberModel::NoMember ? 0 : 1);
    FaceMenuItem* face = show(FaceMenuItem::create(config::getFaceFilename(c.face), c.face, false, false));
    face->setPosition(win::center());
    recorder.clear();
    tap(face);
    if (c.refusal.empty()) {
      EXPECT_EQ(recorder.last("EVT_MODIFY_FACE").asInt(), c.face) << c.type;
    } else {
      EXPECT_EQ(recorder.last("NTF_MODIFY_FACE_FAILED")["message"].asString(), c.refusal);
      EXPECT_EQ(recorder.last("NTF_RESET_FACE").asInt(), 3) << "the frame goes back to my face";
      EXPECT_FALSE(recorder.saw("EVT_MODIFY_FACE"));
    }
    // The tap has left events behind, which would hide whether the drag sent any.
    recorder.clear();
    const Vec2 middle = face->worldBounds().center();
    drag(middle, middle + Vec2(40, 0), 5);
    EXPECT_FALSE(recorder.saw("EVT_MODIFY_FACE")) << "a drag chooses nothing";
    EXPECT_EQ(recorder.last("NTF_RESET_FACE").asInt(), 3);
    face->removeFromParent();
  }
  // An uploaded avatar is replaced only after a question.
  app->userModel->updateUserInfo({.id = 7, .face = 3, .avatar = "mine.jpg", .nick = "小明"});
  // Collecting has to begin before the tap that sends the question.
  const auto& questions = recorder.collect<QVCOMMONDIALOG>("NTF_SHOW_COMMON_DIALOG");
  FaceMenuItem* face = show(FaceMenuItem::create(config::getFaceFilename(1), 1, false, false));
  face->setPosition(win::center());
  tap(face);
  ASSERT_EQ(questions.size(), 1U);
  // The blue button carries out the change, while the green one carries -1 in place of a face.
  EXPECT_EQ(questions[0].blueButton.event, "EVT_MODIFY_FACE");
  EXPECT_EQ(questions[0].greenButton.payload.asInt(), -1);
  face->removeFromParent();
}

// The switch comes above 10000, not at it. Beyond that the amount is cut to whole ten-thousands
// and a picture supplies the unit: 12345 reads 1.
TEST_F(MemberViewsTest, ThePigButtonShowsTenThousandsAboveTenThousand) {
  for (const auto& [total, shown, wan] : {std::tuple{10000, "10000", false}, {12345, "1", true}}) {
    app->memberModel->setMemberTryOut({.totalmoney = total});
    TryOutButton* button = show(TryOutButton::create());
    button->setPosition(win::center());
    EXPECT_TRUE(sees(shown)) << total;
    EXPECT_EQ(sees("txt/txt_tryout_wan.png"), wan) << total;
    recorder.clear();
    tap(button);
    EXPECT_EQ(recorder.last("EVT_GET_MEMBER_TRYOUT").asInt(), 1);
    // The tap asks for the pig's contents first and hides the panel around the button last.
    EXPECT_EQ(recorder.names().back(), "NTF_WELFAREPANLE_HIDE");
    button->removeFromParent();
  }
}

TEST_F(MemberViewsTest, TheGoldPigCountsInSevenDigits) {
  // The zeros fill the figure up to seven digits: 8 has one and needs six. A figure that is
  // already longer gets none, where a negative count would have to be avoided.
  EXPECT_EQ(TryOutMember::leadingZeros(8), "000000");
  EXPECT_EQ(TryOutMember::leadingZeros(12345678), "");
  // Without a reward to collect, the receiving button leads to the membership offer instead, as
  // the end of the test shows.
  app->memberModel->setMemberTryOut({.hasreward = false,
                                     .totalmoney = 2000,
                                     .validenddate = "2099-01-07",
                                     .moneylist = {{"会员礼包", 2000}},
                                     .proplist = {{"踢人卡", 1}, {"双倍积分卡", 2}}});
  app->memberModel->setShowTryOut(true);
  show(TryOutMember::create());
  wait(0.4f);
  shot("member_gold_pig");
  EXPECT_TRUE(shows("2099-01-07前成为正式会员，即可领取全部奖励"));
  tap("道具礼包>>");
  wait(0.3f);
  EXPECT_TRUE(shows("踢人卡×1"));
  // The list opens on the box, over the link that it points at.
  const Rect frame = find("bg/dg_bg.png")->worldBounds();
  const Rect list = find("bg/bg_black.png")->worldBounds();
  const Rect link = find("道具礼包>>")->worldBounds();
  for (const Rect& box : {list, find("双倍积分卡×2")->worldBounds()}) {
    // The frame is an upright box, so having the lower left and the upper right corner inside
    // means that the whole list is inside.
    EXPECT_TRUE(frame.contains(box.origin) && frame.contains(box.origin + Vec2{box.size.width, box.size.height}));
  }
  // The list stands above the link, and the next check centres it there.
  EXPECT_GE(list.bottom(), link.top());
  EXPECT_NEAR(list.center().x, link.center().x, 1);
  // A tap in the window's corner, away from the list, closes it again.
  tap(engine::Vec2{5, 5});
  wait(0.3f);
  EXPECT_FALSE(sees("踢人卡×1"));
  wait(5);
  EXPECT_TRUE(shows("会员礼包2000豆")) << "the bubble names what was stored";
  tap("button/btn_tryout_receive.png");
  EXPECT_TRUE(recorder.saw("NTF_BECOME_MEMBER"));
  EXPECT_FALSE(sees("道具礼包>>"));
}

// The dialog's id decides what is sold: a kick card, the month package or the year package. All
// three have to be in the shop, since the request carries the shop's own item.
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
    // Collected anew for each dialog and before its tap, so exactly one request is expected each
    // time.
    const auto& requests = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
    tap(c.offer);
    ASSERT_EQ(requests.size(), 1U) << c.dialogId;
    EXPECT_EQ(requests.back().item.buypropid, c.bought);
    EXPECT_EQ(requests.back().position, 4);
    // Accepting the offer closes the refusal, which also clears the way for the next dialog of the
    // loop.
    EXPECT_FALSE(sees("你的踢人卡不足了，不能踢走哦。"));
  }
  // With nothing to sell, the dialog has just a button to confirm.
  show(KickDialog::create("游戏已经开始，不能使用踢人卡。", KickDialog::Nothing));
  wait(0.4f);
  shot("member_kick_refused");
  EXPECT_TRUE(sees("确定"));
  EXPECT_FALSE(sees("购买"));
}

}  // namespace

namespace {

// Every view, with a member's data, on the windows that matter: its frame stands inside the window.
struct MemberWindows : ViewFixture, testing::WithParamInterface<Size> {
  // The window's size has to reach the base class before any view is laid out, so it is passed on
  // from the test's parameter here.
  MemberWindows() : ViewFixture(GetParam()) {
    app->memberModel->setMemberConfigInfo(nineLevels());
    app->memberModel->setMemberInfoAvailable(true);
    app->memberModel->setMemberInfo({.viplevel = 3,
                                     .vippoint = 250,
                                     .viptype = MemberModel::YearMember,
                                     .yearflag = 1,
                                     .vipendtime = "2099-03-01",
                                     .yearvipendtime = "2099-03-01"});
    app->memberModel->setMemberTryOut(
        {.totalmoney = 12345, .validenddate = "2099-01-07", .moneylist = {{"会员礼包", 12345}}, .proplist = {}});
  }
};

TEST_P(MemberWindows, EveryViewStandsInsideTheWindow) {
  const Rect window{{0, 0}, win::sizeDevice};
  struct View {
    const char* name;
    // A function rather than a node, so that a view is created when its turn comes and not while
    // the table is built.
    std::function<Node*()> open;
    const char* frame;  // A picture or text that spans the view.
  };
  const View views[] = {
      {"privileges", [] { return MemberPrivilegeDialog::create(); }, "bg/dg_bg.png"},
      {"gift-bag", [] { return GetGiftBagDialog::create(); }, "bg/dg_bg.png"},
      {"grade", [] { return VipGradeDialog::create(); }, "bg/dg_bg.png"},
      {"gold-pig", [] { return TryOutMember::create(); }, "bg/dg_bg.png"},
      {"become-member", [] { return BecomeMember::create(); }, "bg/dg_bg.png"},
      {"kick", [] { return KickDialog::create("踢失败啦，你的会员等级没有高过对方！", KickDialog::YearToRise); },
       "bg/dg_bg.png"},
      {"be-kicked", [] { return BeKickDialog::create(); }, "bg/dg_bg.png"},
      {"crowded-out", [] { return CrowdOutDialog::create(); }, "bg/dg_bg.png"},
      {"member-tab", [] { return UserMemberLayer::create(); }, "您是尊贵的3级会员，可以尊享以下特权"},
  };
  for (const View& view : views) {
    // Names the view in any failure message, since the checks below are the same for all.
    SCOPED_TRACE(view.name);
    const RefPtr<Node> shown = show(view.open());
    wait(0.5f);
    // The width in the name keeps the pictures of the different windows apart.
    shot(str_format("member-%s-%.0f", view.name, GetParam().width));
    const Node* frame = find(view.frame);
    ASSERT_NE(frame, nullptr);
    const Rect bounds = frame->worldBounds();
    EXPECT_TRUE(window.contains(bounds.origin) &&
                window.contains(bounds.origin + Vec2(bounds.size.width, bounds.size.height)))
        << bounds.left() << "," << bounds.bottom() << " " << bounds.size.width << "x" << bounds.size.height;
    // Most views share one frame picture, so a view left standing could be found in place of the
    // next one.
    shown->removeFromParent();
  }
}

// The ratios 4:3, 16:9 and 19.5:9, from a narrow tablet to a long phone.
INSTANTIATE_TEST_SUITE_P(Windows, MemberWindows, testing::Values(Size(1024, 768), Size(1920, 1080), Size(2340, 1080)));

// The same open tab is checked twice, first for a non-member and then for a year member, which
// shows that it changes in place and need not be opened again.
TEST_F(MemberViewsTest, TheMemberTabSpeaksToANonMemberOfTheHighestLevel) {
  UserMemberLayer* tab = show(UserMemberLayer::create());
  wait(0.1f);
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_INFO"));
  EXPECT_TRUE(sees("好遗憾，您还不是会员，无法尊享以下特权！"));
  EXPECT_TRUE(sees("开通会员>>"));
  EXPECT_TRUE(sees("会员礼包"));
  // Growth points belong to members, so the link to them is absent here; the gift bag's caption
  // likewise names no level yet.
  EXPECT_FALSE(sees("我的成长值"));
  tap("会员特权");
  EXPECT_TRUE(recorder.saw("SHOW_MEMBER_PRIVILEGE_DIALOG"));

  becomeMember(MemberModel::YearMember, 2);
  // The helper leaves the year's end date unset, so the record is written again in full. The two
  // dates differ to show that the year membership and the membership as a whole end on separate
  // lines.
  app->memberModel->setMemberInfo({.viplevel = 2,
                                   .vippoint = 150,
                                   .viptype = MemberModel::YearMember,
                                   .yearflag = 1,
                                   .vipendtime = "2099-03-01",
                                   .yearvipendtime = "2098-12-31"});
  // The open tab takes up the new record on this event, which therefore has to follow the change
  // to the model.
  EventWrapper::dispatchEvent("NTF_MY_INFO_UPDATE");
  EXPECT_TRUE(shows("年会员 到期：2098-12-31"));
  EXPECT_TRUE(shows("　会员 到期：2099-03-01"));
  EXPECT_TRUE(shows("2级会员礼包"));
  EXPECT_TRUE(shows("150/200"));
  tap("我的成长值");
  EXPECT_EQ(recorder.last("SHOW_VIP_GRADE_DIALOG").asInt(), 0);
  tap("member/privilege_icon_giftbag.png");
  EXPECT_TRUE(recorder.saw("SHOW_GIFT_BAG_DIALOG"));
  tab->removeFromParent();
}

}  // namespace

/*
 * Checks the management of a family at three depths: the plain rules for input, the figures behind
 * bars and sums, and the dialogs that use them. The rules and figures are called directly with
 * border values. The dialog tests start as the owner of a sample family, tap and type like a
 * player, and read the requests from the recorder. Server answers are played by filling a model
 * and then dispatching the finishing event, in that order, because the event carries just the
 * operation's code. The last part opens the dialogs in three window shapes and looks for texts
 * left unfilled.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/family/log/FamilyLogDialog.h"
#include "features/family/logic/FamilyChecks.h"
#include "features/family/logic/FamilyFigures.h"
#include "features/family/owner/FamilyIconDialog.h"
#include "features/family/owner/OwnerDialogs.h"
#include "features/family/recruit/FamilyRecruitDialogs.h"
#include "features/family/shop/CopperExchange.h"
#include "features/family/shop/FamilyPropExchange.h"
#include "features/family/shop/FamilyShopLayer.h"
#include "features/family/welfare/FamilyWelfareConditionDialog.h"
#include "features/family/welfare/FamilyWelfareDialog.h"
#include "models/social/FamilyModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/FamilyEvent.h"
#include "records/Unset.h"

namespace {

using familychecks::conditionProblem;
using familychecks::renameProblem;
using familychecks::transferTarget;

// The sample family. Its level 2 decides which goods the shop locks, its limit of 20 members is
// what the scale-up starts from, and with no rename price set here a rename is free.
QVFAMILYINFO dragons() {
  QVFAMILYINFO family;
  family.id = 7;
  family.name = "青龙会";
  family.short_ = "龙";
  family.familylevel = 2;
  family.badgetype = 1;
  family.maxcnt = 20;
  return family;
}

// Length is a weight, with 2 for a Chinese character and 1 for a Latin letter, up to 12 in all.
TEST(FamilyChecks, RenameTakesSixChineseCharactersAndABadgeOfOneCharacterOrTwoLetters) {
  const QVFAMILYINFO family = dragons();
  const std::string same = "家族名称及勋章和之前相同，无法修改";
  const std::string tooLong = "家族名称不能超过6个汉字或12个字符";
  const std::string badBadge = "家族勋章为1个汉字或2个字母！";
  // No problem means accepted. Six Chinese characters weigh 12 and pass, seven weigh 14 and fail,
  // and five with "ab" weigh 5 * 2 + 2 = 12 and pass. For the badge a single letter is enough, but
  // digits, blanks and a character mixed with a letter are refused.
  const struct {
    std::string name, badge;
    std::optional<std::string> problem;
  } cases[] = {
      {"青龙会", "龙", same},
      {"", "", std::optional<std::string>("家族名称不能为空")},
      {"六个汉字家族", "龙", std::nullopt},
      {"七个汉字的家族", "龙", tooLong},
      {"abcdefghijkl", "龙", std::nullopt},
      {"abcdefghijklm", "龙", tooLong},
      {"五个汉字家ab", "龙", std::nullopt},
      {"青龙会", "", std::optional<std::string>("家族勋章不允许为空！")},
      {"青龙会", "AB", std::nullopt},
      {"青龙会", "a", std::nullopt},
      {"青龙会", "1", badBadge},
      {"青龙会", "a1", badBadge},
      {"青龙会", "龙a", badBadge},
      {"青龙会", "a b", badBadge},
      {"白虎堂", "龙", std::nullopt},
  };
  for (const auto& [name, badge, problem] : cases) {
    EXPECT_EQ(renameProblem(name, badge, family), problem) << name << " / " << badge;
  }
}

TEST(FamilyChecks, ATransferNeedsAnotherMembersNumberThatFits32Bits) {
  // Leading zeros are dropped before the comparison with the player's own number 1234, so
  // "0001234" is refused like "1234". 2147483647 is the largest number that fits. 4294968530 is
  // 4294967296 + 1234 and would read as 1234 in 32 bits; the last text is too long even for 64
  // bits.
  const struct {
    std::string text;
    std::string problem;
    int32_t number;
  } cases[] = {
      {"", "沐禾号不能为空！", 0},
      {"12a", "沐禾号是纯数字哦~", 0},
      {"0012", "", 12},
      {"1234", "你已经是族长了，无法转让", 0},
      {"0001234", "你已经是族长了，无法转让", 0},
      {"2147483647", "", 2147483647},
      // Converted as 32 bits it would wrap onto another player.
      {"4294968530", "没有这个沐禾号", 0},
      {"99999999999999999999", "没有这个沐禾号", 0},
  };
  for (const auto& [text, problem, number] : cases) {
    const familychecks::UserNumber target = transferTarget(text, 1234);
    EXPECT_EQ(target.problem, problem) << text;
    // The number has a meaning only when there is no problem.
    if (problem.empty()) EXPECT_EQ(target.number, number) << text;
  }
}

// Both ends belong to the range, and the refusal names the very limits passed in. The check for
// digits comes before the one for range, so "1e3" is refused for its letter.
TEST(FamilyChecks, TheWelfareConditionMustLieInTheServersRange) {
  const std::string range = "请输入100-5000间的数值";
  EXPECT_EQ(conditionProblem("100", 100, 5000), std::nullopt);
  EXPECT_EQ(conditionProblem("5000", 100, 5000), std::nullopt);
  EXPECT_EQ(conditionProblem("99", 100, 5000), range);
  EXPECT_EQ(conditionProblem("5001", 100, 5000), range);
  EXPECT_EQ(conditionProblem("4294967396", 100, 5000), range) << "wraps to 100 in 32 bits";
  EXPECT_EQ(conditionProblem("", 100, 5000), "领取条件不能为空！");
  EXPECT_EQ(conditionProblem("1e3", 100, 5000), "只能输入纯数字哦~");
}

// Gives each threshold the same reward. The tests list the thresholds in rising order, the last
// being the highest.
std::vector<QVSTEPREWARD> steps(std::initializer_list<int> thresholds) {
  std::vector<QVSTEPREWARD> list;
  for (int threshold : thresholds) list.push_back({threshold, {{prop::Beans, 1000}}});
  return list;
}

TEST(FamilyFigures, TheGloryFillEndsBetweenTheStepsItLiesBetween) {
  const auto four = steps({1000, 3000, 6000, 10000});
  // 2000 lies halfway between the steps 1000 and 3000, so half of that stretch's 143 is added to
  // its start at 67.
  EXPECT_FLOAT_EQ(*familyfigures::welfareFillEnd(2000, four), 67 + 0.5f * 143);
  // Up to the first step the end is 64 times the share reached, 32 for 500 of 1000, but 0 points
  // still give a stub of 20. Exactly 1000 belongs to this first stretch and gives 64, not 67.
  EXPECT_FLOAT_EQ(*familyfigures::welfareFillEnd(0, four), 20);
  EXPECT_FLOAT_EQ(*familyfigures::welfareFillEnd(500, four), 32);
  EXPECT_FLOAT_EQ(*familyfigures::welfareFillEnd(1000, four), 64);
  // At the last step or beyond there is no end between steps, so no value comes back; callers must
  // test before they dereference.
  EXPECT_EQ(familyfigures::welfareFillEnd(10000, four), std::nullopt);
  EXPECT_EQ(familyfigures::welfareFillEnd(12000, four), std::nullopt);
}

TEST(FamilyFigures, BeyondTheLastStepEveryBlockOfPointsIsAMysteryBox) {
  const auto four = steps({1000, 3000, 6000, 10000});
  // 27000 is 17000 past the last step: three whole blocks of 5000, with 2000 left as progress to
  // the next box. The fill is that share of 147, the given width of 155 less 8.
  const auto many = familyfigures::extraBoxes(27000, four, 5000, 155);
  EXPECT_EQ(many.boxes, 3);
  EXPECT_EQ(many.progress, 2000);
  EXPECT_FLOAT_EQ(many.fillWidth, 2000.0f / 5000 * 147);
  const auto few = familyfigures::extraBoxes(10500, four, 5000, 155);
  EXPECT_EQ(few.boxes, 0);
  EXPECT_EQ(few.progress, 500);
  // One point below the last step nothing counts towards a box, and progress is 0 rather than
  // negative.
  EXPECT_EQ(familyfigures::extraBoxes(9999, four, 5000, 155).progress, 0);
  EXPECT_EQ(familyfigures::extraBoxes(27000, four, 0, 155).boxes, 0) << "no box size, no division";
}

TEST(FamilyFigures, CopperOfTheTickedPropsIsSummedIn64Bits) {
  // Each entry is a prop, the number held and the copper for one. The Horn has no price set, so it
  // adds nothing even when ticked.
  const std::vector<QVCOPPERCONFIG> held{
      {prop::DoubleScoreCard, 3'000'000, 1000}, {prop::Rose, 20, 5}, {prop::Horn, 4, Unset}};
  const auto none = familyfigures::copperSelection(held, {});
  EXPECT_EQ(none.copper, 0);
  EXPECT_TRUE(none.counts.empty());
  const auto all = familyfigures::copperSelection(held, {prop::Rose, prop::DoubleScoreCard, prop::Horn});
  // The cards alone make 3,000,000,000, more than a signed 32-bit number holds; the roses add 20 *
  // 5 = 100.
  EXPECT_EQ(all.copper, int64_t{3'000'000} * 1000 + 100);
  EXPECT_EQ(all.counts, (std::map<int, int>{{prop::DoubleScoreCard, 3'000'000}, {prop::Rose, 20}}));
}

TEST(FamilyFigures, TheCountStaysBetweenOneAndTheStockOrNinetyNine) {
  // The upper limit is the smaller of stock and 99: a stock of 150 stops at 99, a stock of 3 at 3.
  EXPECT_EQ(familyfigures::countAfterPlus(99, 150), 99);
  EXPECT_EQ(familyfigures::countAfterPlus(3, 3), 3);
  EXPECT_EQ(familyfigures::countAfterPlus(5, 150), 6);
  EXPECT_EQ(familyfigures::countAfterMinus(1), 1);
  // Even a count of 0 is brought up to 1, so the minus button can never leave an empty order.
  EXPECT_EQ(familyfigures::countAfterMinus(0), 1);
  EXPECT_EQ(familyfigures::countAfterMinus(7), 6);
  // Reads digits from the front and stops at the first other character; a text that starts with a
  // letter gives 0.
  EXPECT_EQ(familyfigures::leadingNumber("12a"), 12);
  EXPECT_EQ(familyfigures::leadingNumber("a12"), 0);
}

TEST(FamilyLog, EachKindJoinsTheServersTextsWithTheNamesAndNumbers) {
  const std::string at = "[2026-12-28 10:00:00]";
  // Keeps only the words of each piece, so the comparisons do not depend on how the pieces are
  // styled.
  const auto texts = [](const QVFAMILYLOG& log) {
    std::vector<std::string> pieces;
    for (const auto& piece : FamilyLogCell::getLogRichText(log)) pieces.push_back(piece.text);
    return pieces;
  };
  QVFAMILYLOG log{.type = 1, .createtime = "2026-12-28 10:00:00", .content1 = "加入了家族", .name = "小明"};
  // A user id of 0 is still printed in its brackets, not left out.
  log.userid = 0;
  EXPECT_EQ(texts(log), (std::vector<std::string>{at, "  小明（0）", "加入了家族"}));
  log.type = 2;
  log.userid = 10001;
  EXPECT_EQ(texts(log), (std::vector<std::string>{at, "  小明（10001）", "加入了家族"}))
      << "no brackets without a value";
  log.valuecontent = "喇叭×5";
  EXPECT_EQ(texts(log).back(), "【喇叭×5】");
  // Kind 3 puts the manager between the two texts of the server. The value set for kind 2 is still
  // in the record, yet it must not appear.
  log.type = 3;
  log.content1 = "被";
  log.content2 = "踢出了家族";
  log.managerid = 10002;
  log.manageridname = "族长";
  EXPECT_EQ(texts(log), (std::vector<std::string>{at, "  小明（10001）", "被", "族长（10002）", "踢出了家族"}));
  // For an unknown kind just the time is kept, followed by a notice that this version is too old
  // to show it; the other fields are ignored.
  for (int kind : {0, 4, 99}) {
    log.type = kind;
    EXPECT_EQ(texts(log), (std::vector<std::string>{at, "  版本过低，不支持此类信息显示。"}));
  }
}

// Makes the player the owner of the sample family before a dialog is created.
class FamilyDialogs : public ViewFixture {
 protected:
  FamilyDialogs() {
    app->familyModel->setMyFamily(dragons());
    app->familyModel->setHasFamily(true);
    app->familyModel->setMyAuthority(FamilyModel::Owner);
  }

  // The operations as plain numbers in the order sent, so that one comparison covers their kind,
  // count and order.
  std::vector<int> familyCodes() const {
    std::vector<int> codes;
    for (const FamilyEvent& request : requests_) codes.push_back(static_cast<int>(request.code));
    return codes;
  }
  template <class T>
  T* open(T* view) {
    show(view);
    wait(0.5f);
    return view;
  }
  // Plays the server's answer. Whatever the answer brings must already be in the model, since only
  // the operation's code travels with the event.
  static void finish(FamilyOperation code) { EventWrapper::dispatchEvent("NTF_FAMILY_FINISH", static_cast<int>(code)); }

  // Refers to the recorder's own list, which grows as requests are sent. Member initialisers run
  // before the constructor's body, so collecting starts before the models are filled.
  const std::vector<FamilyEvent>& requests_ = recorder.collect<FamilyEvent>("EVT_FAMILY");
};

TEST_F(FamilyDialogs, ARenameIsConfirmedThenSentAndTheDialogClosesWhenItIsDone) {
  const auto& renames = recorder.collect<QVFAMILYINFO>("EVT_FAMILY_MODIFY_INFO");
  const RefPtr<Node> dialog = open(FamilyIconDialog::create());
  // Nothing has been changed yet, so the rename rule refuses and the dialog stays open for the
  // edit below.
  tap("确认修改");
  EXPECT_TRUE(shows("家族名称及勋章和之前相同，无法修改"));
  EXPECT_TRUE(shows("注意\n1. 本次为免费修改\n2. 每次改名可改勋章"));
  // The field already holds the old name and typing adds to its end. The result "青龙会白虎" weighs 10
  // and is within the limit of 12.
  tap("青龙会");
  type("白虎");
  press(engine::Key::Enter);
  tap("确认修改");
  ASSERT_TRUE(shows("确认改名"));
  // The sample family has no rename price, so the question must not speak of a cost.
  EXPECT_FALSE(sees("花费"));
  tap("确认改名");
  ASSERT_EQ(renames.size(), 1U);
  EXPECT_EQ(renames[0].name, "青龙会白虎");
  EXPECT_EQ(renames[0].short_, "龙");
  EXPECT_TRUE(dialog->isRunning()) << "it waits for the answer";
  // The finishing event is shared by the family's operations. The dialog has to compare the code,
  // or the answer to a notice would close it too early.
  finish(FamilyOperation::Notice);
  EXPECT_TRUE(dialog->isRunning());
  finish(FamilyOperation::Rename);
  EXPECT_FALSE(dialog->isRunning());
}

// Takes two requests: the number first fetches the member's card, and the transfer is sent once
// the player has seen the name and confirmed.
TEST_F(FamilyDialogs, ATransferLooksTheMemberUpThenAsksAgain) {
  app->userModel->setMyUserId(1234);
  const RefPtr<Node> dialog = open(FamilyTransferDialog::create());
  tap("提交");
  EXPECT_TRUE(shows("沐禾号不能为空！"));
  EXPECT_TRUE(requests_.empty());
  tap(find("login/bg_edit.png"));
  type("0012");
  press(engine::Key::Enter);
  tap("提交");
  ASSERT_EQ(familyCodes(), (std::vector<int>{static_cast<int>(FamilyOperation::MemberCard)}));
  // The typed "0012" travels as the number 12, not as text.
  EXPECT_EQ(requests_[0].value.asInt(), 12);
  // The card is put in the model before its finishing event, which makes the dialog show the
  // nickname.
  app->familyModel->setCurrentUser({.userid = 12, .nick = "小林"});
  finish(FamilyOperation::MemberCard);
  step();
  EXPECT_TRUE(shows("小林"));
  tap("确认转让");
  EXPECT_EQ(familyCodes().back(), static_cast<int>(FamilyOperation::Transfer));
  EXPECT_EQ(requests_.back().value.asInt(), 12);
  finish(FamilyOperation::Transfer);
  EXPECT_FALSE(dialog->isRunning());
}

TEST_F(FamilyDialogs, TheScaleUpAsksForCoinsThatThePlayerHas) {
  // The next entry of the scale after 20 members is 30 members for 300 coins, which gives the 30
  // shown below.
  app->familyModel->setInfo(1, true, dragons(), {.scale = {{1, 20, 0}, {2, 30, 300}}}, {});
  app->userModel->setMyUserId(1234);
  // One coin short of the price: the refusal comes on the spot and no request goes out.
  app->userModel->updateMyCoin(299);
  open(FamilyScaleUpDialog::create());
  EXPECT_TRUE(shows("成员人数扩充至：30"));
  tap("扩容");
  EXPECT_TRUE(shows("您的沐禾币不够了哦~"));
  EXPECT_TRUE(requests_.empty());
  // Exactly the price is enough. The same dialog is still open, so the balance must be read at the
  // press and not kept from the opening.
  app->userModel->updateMyCoin(300);
  tap("扩容");
  EXPECT_EQ(familyCodes(), (std::vector<int>{static_cast<int>(FamilyOperation::ScaleUp)}));
}

TEST_F(FamilyDialogs, DissolvingIsAskedTwice) {
  open(FamilyDissolveDialog::create());
  // The first press only brings the second question; the request waits for the press on "死心要解散".
  tap("确认解散");
  EXPECT_TRUE(requests_.empty());
  tap("死心要解散");
  EXPECT_EQ(familyCodes(), (std::vector<int>{static_cast<int>(FamilyOperation::Dissolve)}));
}

QVFAMILYSHOPITEM shopItem(const std::string& id, int level, int stock, int price = 50) {
  return {.iconid = 1010,
          .leftnum = stock,
          .price = price,
          .minfamilylevel = level,
          .productid = id,
          .productname = "喇叭" + id};
}

TEST_F(FamilyDialogs, TheShopSellsWhatTheLevelAllowsAndTellsWhyNot) {
  const auto& buys = recorder.collect<QVFAMILYSHOPITEM>("NTF_FAMILY_SHOP_BUY");
  // One good for each answer in a level 2 family: "a" needs level 3, "b" has no stock, and "c" can
  // be bought.
  app->familyModel->setFamilyShopItem({shopItem("a", 3, 5), shopItem("b", 1, 0), shopItem("c", 1, 5)});
  open(FamilyShopLayer::create());
  wait(0.5f);
  tap("喇叭b");
  EXPECT_TRUE(buys.empty()) << "sold out";
  tap("喇叭a");
  EXPECT_TRUE(shows("您当前在2级家族，无法兑换该道具"));
  EXPECT_TRUE(buys.empty());
  EXPECT_TRUE(shows("3级家族解锁"));
  // Starts on a good that could be bought, so an empty list afterwards shows that the drag itself
  // was not taken for a press.
  const Vec2 card = find("喇叭c")->worldBounds().center();
  drag(card, card - Vec2(200, 0));
  EXPECT_TRUE(buys.empty()) << "a drag scrolls";
  // The list needs time to settle, or the tap could land beside the card or merely stop the
  // scrolling.
  wait(1);
  tap("喇叭c");
  ASSERT_EQ(buys.size(), 1U);
  EXPECT_EQ(buys[0].productid, "c");
}

TEST_F(FamilyDialogs, ThePropExchangeChecksStockAndCopperBeforeSending) {
  // 120 copper lies between the price of two goods and that of three at 50 each, so the count
  // alone decides whether the exchange goes through.
  app->familyModel->setMyFamilyCopper(120);
  RefPtr<Node> dialog = open(FamilyPropExchange::create(shopItem("c", 1, 3)));
  // The whole stock of 3 costs 150. The button carries the total, which is why it is tapped by
  // that number.
  tap("最大");
  EXPECT_TRUE(shows("150"));
  recorder.clear();
  tap("150");
  EXPECT_TRUE(recorder.saw("NTF_FAMILY_COPPER_NOT_ENOUGH"));
  EXPECT_FALSE(recorder.saw("EVT_FAMILY_SHOP_EXCHANGE"));
  EXPECT_FALSE(dialog->isRunning());
  // Running short of copper closed the first dialog, so a new one is opened; it starts at 1, and
  // one press on plus makes 2 for 100.
  dialog = open(FamilyPropExchange::create(shopItem("c", 1, 3)));
  tap("icon/family/icon_family_add.png");
  tap("100");
  EXPECT_EQ(recorder.last("EVT_FAMILY_SHOP_EXCHANGE")["num"].asInt(), 2);
  EXPECT_EQ(recorder.last("EVT_FAMILY_SHOP_EXCHANGE")["goods"].asString(), "c");
}

// Ten roses at 5 and five horns at 10 are worth 50 each, so one kind stays below the least amount
// of 100 and both together just reach it.
TEST_F(FamilyDialogs, TheCopperExchangeSendsOnlyFromTheLeastAmount) {
  app->familyModel->setFamilyExchangeCfg({{prop::Rose, 5}, {prop::Horn, 10}, {prop::RoomCard, 50}});
  app->familyModel->setMinExchangeCopper(100);
  app->propsDataModel->updatePropInfo(prop::Rose, 10);
  app->propsDataModel->updatePropInfo(prop::Horn, 5);
  auto* window = open(FamilyExchangeCopper::create());
  wait(0.5f);
  tap("确认兑换");
  EXPECT_TRUE(shows("请选择需要的道具"));
  // Props are ticked by the label of their held number: "×5" is the horns, "×10" further down the
  // roses.
  tap("×5");
  tap("确认兑换");
  EXPECT_TRUE(shows("100铜板起兑,多攒点道具再来吧"));
  tap("×10");
  EXPECT_EQ(window->total(), 100);
  recorder.clear();
  tap("确认兑换");
  // Even a valid choice is not sent at once: the window first asks for confirmation.
  EXPECT_TRUE(recorder.saw("NTF_ENSURE_EXCHANGE_SURE"));
  EXPECT_EQ(window->selection(), (std::map<int, int>{{prop::Rose, 10}, {prop::Horn, 5}}));
  EXPECT_FALSE(sees(config::getPropIconFile(prop::RoomCard))) << "none held";
}

// Type 1 is this week and 2 the last one. Status 1 means a reward waiting to be taken, 2 one
// already taken. With 27000 points the week is past its last step at 10000.
QVFAMILYWELFARE week(int type, int status) {
  QVFAMILYWELFARE welfare;
  welfare.type = type;
  welfare.welfarepoint = 27000;
  welfare.rewardstatus = status;
  welfare.steprewardlist = steps({1000, 3000, 6000, 10000});
  welfare.extrareward = {
      .stepwelfarepoint = 5000, .extradesc = "超10000部分每5000点得一个礼盒", .rewardlist = {{prop::Beans, 50000}}};
  welfare.condition = {.rewarduserpoint = 300, .minuserpoint = 100, .maxuserpoint = 5000, .desc = "周贡献"};
  return welfare;
}

TEST_F(FamilyDialogs, WelfareOpensOnLastWeekWhileItsRewardWaits) {
  // The two weeks are held side by side, told apart by their type, so both calls count.
  app->familyModel->setFamilyWelfareInfo(week(1, 0));
  app->familyModel->setFamilyWelfareInfo(week(2, 1));
  auto* dialog = open(FamilyWelfareDialog::create());
  wait(0.5f);
  EXPECT_EQ(dialog->currentWeek(), 2);
  EXPECT_FALSE(sees("button/btn_familywelfare_set.png")) << "this week's only";
  tap("领取");
  EXPECT_EQ(familyCodes(), (std::vector<int>{static_cast<int>(FamilyOperation::TakeWelfare)}));
  // The claimed state replaces last week's figures before the answer is announced; the dialog then
  // shows "已领取" from the model.
  QVFAMILYWELFARE claimed = week(2, 2);
  app->familyModel->setFamilyWelfareInfo(claimed);
  finish(FamilyOperation::TakeWelfare);
  EXPECT_TRUE(shows("已领取"));
  tap("本周福利");
  // Changing the tab asks the server again, and the value 1 names this week.
  EXPECT_EQ(requests_.back().value.asInt(), 1);
  finish(FamilyOperation::RefreshWelfare);
  EXPECT_TRUE(sees("button/btn_familywelfare_set.png"));
}

// The mystery boxes' rule wraps at its widest line, which stands inside the boxes' panel with room on both sides; the
// panel keeps clear of the step rewards.
TEST_F(FamilyDialogs, TheMysteryBoxRuleKeepsInsideItsPanel) {
  const std::string rule = "超10000部分每5000点得一个神秘礼盒";
  QVFAMILYWELFARE welfare = week(1, 0);
  welfare.extrareward.extradesc = rule;
  app->familyModel->setFamilyWelfareInfo(welfare);
  open(FamilyWelfareDialog::create());
  wait(0.5f);
  const Node* panel = find("bg/bg_family_extra.png");
  const Node* text = find(rule);
  ASSERT_TRUE(panel && text);
  const engine::Rect box = panel->worldBounds();
  // The margin is 8 units of the panel's own size turned into window units: a panel drawn at 1.5
  // times its size would need 12.
  const float room = 8 * box.size.width / panel->size().width;
  EXPECT_GE(text->worldBounds().left(), box.left() + room);
  EXPECT_LE(text->worldBounds().right(), box.right() - room);
  scene()->walk([&](Node& node) {
    if (node.describe().picture == "bg/bg_family_reward.png") EXPECT_LT(node.worldBounds().right(), box.left());
  });
}

// The plain sum of the three channels, from 0 for black to 765 for white; alpha is left out.
int brightness(engine::Color colour) { return colour.r + colour.g + colour.b; }

// A step not reached yet is dimmed under its lock, never washed pale: the same reward shows darker there than on a
// step that is reached.
TEST_F(FamilyDialogs, ARewardNotReachedIsDimmedUnderItsLock) {
  // Both weeks get the same points, so the result does not hang on which tab the dialog opens.
  for (const int type : {1, 2}) {
    QVFAMILYWELFARE welfare = week(type, 0);
    // 4000 points pass the steps 1000 and 3000 but not 6000, so the second reward is reached and
    // the third is locked.
    welfare.welfarepoint = 4000;
    app->familyModel->setFamilyWelfareInfo(welfare);
  }
  open(FamilyWelfareDialog::create());
  wait(0.5f);
  std::vector<Node*> rewards;
  scene()->walk([&](Node& node) {
    if (node.describe().picture == "icon/icon_family_money.png" && node.isShown()) rewards.push_back(&node);
  });
  // One visible picture for each of the four steps. The indices used below depend on this number.
  ASSERT_EQ(rewards.size(), 4u);
  // The walk follows the node tree, not the screen. Sorted from left to right, the index is the
  // step.
  std::ranges::sort(rewards, {}, [](const Node* node) { return node->worldBounds().center().x; });
  const auto lookAt = [&](const Node* reward) {
    const engine::Rect box = reward->worldBounds();
    // Samples to the left of the centre and a little below it, at the same relative place in both
    // pictures, so the difference comes from the dimming and not from the artwork.
    const engine::Vec2 point = box.center() - engine::Vec2{box.size.width * 0.25f, box.size.height * 0.1f};
    return pixel(int(point.x), int(point.y));
  };
  const engine::Color reached = lookAt(rewards[1]), locked = lookAt(rewards[2]);
  // The locked one must be darker by more than 60 of 765, which leaves no doubt that it is dimmed.
  EXPECT_LT(brightness(locked), brightness(reached) - 60)
      << "reached " << int(reached.r) << "," << int(reached.g) << "," << int(reached.b) << " locked " << int(locked.r)
      << "," << int(locked.g) << "," << int(locked.b);
}

TEST_F(FamilyDialogs, TheSendButtonWaitsOutItsCoolDown) {
  // The placeholders {content} and {contact} are replaced by the fields beside them before the
  // text is shown.
  app->familyRecruitModel->setFamilyHornCfg(
      {.content = "每天打牌", .contact = "abc123", .template_ = "招人：{content}，联系{contact}"});
  app->familyRecruitModel->setFamilyRecruitSendTime(2);
  auto* dialog = open(FamilyRecruitInfoDialog::create());
  EXPECT_TRUE(shows("招人：每天打牌，联系abc123"));
  EXPECT_TRUE(shows("(2)"));
  // A little more than a second, so that the countdown has surely ticked; two such waits outlast
  // the 2 seconds.
  wait(1.1f);
  EXPECT_TRUE(shows("(1)"));
  wait(1.1f);
  EXPECT_EQ(dialog->secondsLeft(), 0);
  // One horn held and one needed is just enough to send, so after the cool-down nothing else holds
  // the button back.
  app->propsDataModel->updatePropInfo(prop::Horn, 1);
  app->familyRecruitModel->setNeedHornNum(1);
  recorder.clear();
  tap("发送喇叭");
  EXPECT_TRUE(recorder.saw("EVT_FAMILYHORN_SEND"));
}

// Beans read as number and "豆", other props as number and name. A third reward is dropped without
// a mark, and an empty list reads "0".
TEST_F(FamilyDialogs, TheTotalRewardNamesTheFirstTwo) {
  EXPECT_EQ(familyfigures::totalRewardText({}), "0");
  EXPECT_EQ(familyfigures::totalRewardText({{prop::Beans, 5000}}), "5000豆");
  const std::string horn = config::getPropName(prop::Horn);
  EXPECT_EQ(familyfigures::totalRewardText({{prop::Beans, 5000}, {prop::Horn, 2}, {prop::Rose, 9}}),
            "5000豆、2" + horn);
}

}  // namespace

namespace {

// Every dialog of the family's management, filled by hand, at the window sizes that matter.
struct EveryFamilyDialog : ViewFixture, testing::WithParamInterface<Size> {
  // Fills the models for the dialogs below, since they read them when created. The values lead to
  // varied looks: a rename with a price, one good sold out and one above the family's level.
  EveryFamilyDialog() : ViewFixture(GetParam()) {
    QVFAMILYINFO family = dragons();
    family.namecostcoin = 200;
    app->familyModel->setInfo(1, true, family, {.scale = {{1, 20, 0}, {2, 30, 300}}}, {});
    app->familyModel->setMyAuthority(FamilyModel::Owner);
    app->familyModel->setMyFamilyCopper(123456);
    app->familyModel->setFamilyShopItem({shopItem("a", 1, 5), shopItem("b", 1, 0), shopItem("c", 4, 9),
                                         shopItem("d", 1, 2), shopItem("e", 1, 7), shopItem("f", 2, 1),
                                         shopItem("g", 1, 3)});
    app->familyModel->setFamilyExchangeCfg({{prop::Rose, 5}, {prop::Horn, 10}, {prop::KickCard, 30}});
    app->familyModel->setMinExchangeCopper(100);
    app->propsDataModel->updatePropInfo(prop::Rose, 12);
    app->propsDataModel->updatePropInfo(prop::Horn, 3);
    QVFAMILYWELFARE thisWeek = week(1, 0);
    // Between the steps 3000 and 6000, so this week shows reached and locked rewards at once.
    thisWeek.welfarepoint = 4200;
    thisWeek.totalrewardinfolist = {{prop::Beans, 30000}, {prop::Horn, 2}};
    app->familyModel->setFamilyWelfareInfo(week(2, 2));
    app->familyModel->setFamilyWelfareInfo(thisWeek);
    app->familyModel->setFamilyLogs(
        {{.type = 1, .createtime = "2026-12-28 10:00:00", .content1 = "加入了家族", .userid = 10001, .name = "小明"},
         {.type = 2,
          .createtime = "2026-12-28 11:00:00",
          .content1 = "兑换了",
          .valuecontent = "喇叭×5",
          .userid = 10002,
          .name = "小红"}});
    app->familyRecruitModel->setFamilyHornCfg(
        {.content = "每天打牌", .contact = "abc123", .template_ = "【青龙会】招人：{content}，联系{contact}"});
    app->familyRecruitModel->setNeedHornNum(1);
  }
};

// Opens each dialog alone, in the same state of the models, and takes it away again before the
// next, so that a text found belongs to the dialog named in the trace.
TEST_P(EveryFamilyDialog, OpensWithNothingLeftUnfilled) {
  const std::pair<const char*, std::function<Node*()>> dialogs[] = {
      {"family-rename", [] { return FamilyIconDialog::create(); }},
      {"family-rename-confirm", [] { return FamilyConfirmDialog::create("白虎堂", "虎"); }},
      {"family-transfer", [] { return FamilyTransferDialog::create(); }},
      {"family-kick", [] { return FamilyKickDialog::create(10001); }},
      {"family-dissolve", [] { return FamilyDissolveDialog::create(); }},
      {"family-scaleup", [] { return FamilyScaleUpDialog::create(); }},
      {"family-shop", [] { return FamilyShopLayer::create(); }},
      {"family-prop-exchange", [] { return FamilyPropExchange::create(shopItem("a", 1, 5)); }},
      {"family-copper", [] { return FamilyExchangeCopper::create(); }},
      {"family-copper-short", [] { return CopperNotEnough::create("您的铜板不足，不能兑换，快去兑换铜板吧!"); }},
      {"family-welfare", [] { return FamilyWelfareDialog::create(); }},
      {"family-welfare-condition", [] { return FamilyWelfareConditionDialog::create(); }},
      {"family-welfare-condition-again", [] { return FamilyWelfareConditionAgainDialog::create(500); }},
      {"family-recruit", [] { return FamilyRecruitCreateDialog::create(); }},
      {"family-recruit-preview", [] { return FamilyPreviewDialog::create("每天打牌", "abc123"); }},
      {"family-recruit-info", [] { return FamilyRecruitInfoDialog::create(); }},
      {"family-log", [] { return FamilyLogDialog::create(); }},
  };
  for (const auto& [name, make] : dialogs) {
    SCOPED_TRACE(name);
    const RefPtr<Node> dialog = show(make());
    // Stops the test if a dialog could not be made, before anything is asked of it.
    ASSERT_NE(dialog, nullptr);
    wait(0.5f);
    shot(str_format("%s-%.0f", name, GetParam().width));
    // A format mark such as %d left in a text would show as a percent sign; none of these dialogs
    // has one in its proper words.
    EXPECT_FALSE(sees("%")) << "a placeholder that was never filled";
    dialog->removeFromParent();
    step();
  }
}

// The widths differ in all three sizes, which keeps the shots' names apart.
INSTANTIATE_TEST_SUITE_P(Sizes, EveryFamilyDialog,
                         testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace

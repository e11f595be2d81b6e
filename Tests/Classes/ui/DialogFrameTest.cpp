/*
 * Holds the dialogs listed in one table to a common look at several window sizes. For each row a
 * test opens the dialog, finds its panel, title and cross by their shared node names, and compares
 * texts, style and positions, then removes the dialog before the next one opens. Positions are
 * measured in the world and scaled by the panel's own drawn size, so the same limits hold whether
 * a panel is drawn large or small. A second test checks how a tag hangs in the dialog for choosing
 * a head picture.
 */
#include "Tests/Classes/ui/TabbedDialogs.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "compete/CompeteApplyDialog.h"
#include "compete/CompeteDetailLayer.h"
#include "compete/CompeteRecordLayer.h"
#include "compete/mobilefee/MobileFeeDialog.h"
#include "compete/mobilefee/MobileFeeHelp.h"
#include "config/Props.h"
#include "features/account/errors/CommonErrorDialog.h"
#include "features/account/errors/FrozenErrorDialog.h"
#include "features/account/experience/ExperienceDialogs.h"
#include "features/account/login/LoginFeedBackDialog.h"
#include "features/account/realname/RealNameDialog.h"
#include "features/account/switch/SwitchAccountDialog.h"
#include "features/account/usercenter/avatar/AvatarDialogs.h"
#include "features/account/usercenter/record/RecordDialogs.h"
#include "features/activity/ActivityLayer.h"
#include "features/comeback/ReturnActivityLayer.h"
#include "features/dozez/DozezBoxLayer.h"
#include "features/dozez/DozezViews.h"
#include "features/exchange/ExchangeCodeDialog.h"
#include "features/family/FamilyHelpDialog.h"
#include "features/family/shop/CopperExchange.h"
#include "features/family/shop/FamilyShopLayer.h"
#include "features/family/welfare/FamilyWelfareDialog.h"
#include "features/guesscards/GuessCardsDialog.h"
#include "features/horn/HornLayer.h"
#include "features/mail/MailListLayer.h"
#include "features/mammon/MammonRecordDialog.h"
#include "features/member/kick/BeKickDialog.h"
#include "features/member/kick/KickDialog.h"
#include "features/member/privileges/GetGiftBagDialog.h"
#include "features/member/privileges/MemberPrivilegeDialog.h"
#include "features/member/privileges/VipGradeDialog.h"
#include "features/member/trial/BecomeMember.h"
#include "features/member/trial/TryOutMember.h"
#include "features/rozaze/RozazeHistory.h"
#include "features/settings/SetLayer.h"
#include "features/share/WeiboShareDialog.h"
#include "features/shop/offers/BuyCoinDialog.h"
#include "features/shop/offers/ChargeOffers.h"
#include "features/shop/offers/MagicBean.h"
#include "features/shop/purchase/BuyCommonDialog.h"
#include "features/shop/purchase/MoneyExchangeComfirm.h"
#include "features/shop/scene/ShopVipFirstDialog.h"
#include "features/welfare/gifts/ExclusiveGiftDialog.h"
#include "features/welfare/invite/InviteLayer.h"
#include "features/welfare/question/QuestionDialog.h"
#include "features/welfare/sign/SignDialog.h"
#include "hall/MoreGameLayer.h"
#include "models/shop/MagicBeanModel.h"
#include "models/user/MemberModel.h"
#include "privy/PrivyCreateLastDialog.h"
#include "privy/PrivyGuide.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/notices/CmpeErrorDialog.h"
#include "ui/widgets/CloseButton.h"

namespace {

using engine::Label, engine::Node, engine::Rect;

// Searches depth first and returns the first match, which may be the starting node itself, or
// null. A hidden node ends the search of its whole branch, so a panel, title or cross under a
// hidden parent counts as missing.
Node* named(Node* node, const std::string& name) {
  if (!node->isVisible()) return nullptr;
  if (node->name() == name) return node;
  for (Node* child : node->children()) {
    if (Node* found = named(child, name)) return found;
  }
  return nullptr;
}

// A dialog of the hall's features, the title it shows (none for a panel that heads only its sections) and whether it
// may be closed by a cross.
struct Framed {
  // Goes into failure messages and into the screenshot's file name, so two rows with the same name
  // would also share a picture name.
  const char* name;
  // A function rather than a finished node, so that the dialog is built inside the running test,
  // when the fixture and the models exist, and is built afresh for each window size.
  std::function<Node*()> open;
  // Compared letter for letter with the label, inner spaces included. Null demands that no title
  // be found at all.
  const char* title;
  // False for dialogs that must have no cross; finding one there fails just as a missing one does
  // elsewhere. Rows without a title are not asked: for them a cross is required in any case.
  bool crossed = true;
};

// To put a new dialog under the checks, add a row; no other code needs to change. A row may fill a
// model or detach a shared instance before it returns its node.
const Framed Dialogs[] = {
    {"guess cards", [] { return GuessCardsDialog::create(); }, "猜手牌"},
    {"guess cards with tabs", guessCardsWithTabs, "猜手牌"},
    {"prize wheel history", [] { return build<RozazeHistoryLayer>(); }, "幸运转盘"},
    {"fruit box", [] { return build<DozezBoxLayer>(); }, "宝箱奖励"},
    {"fruit box confirmation",
     [] {
       return DozezBoxConfirmDialog::create({1, 2, 3, 30});
     },
     "温馨提示"},
    {"fruit records", [] { return build<DozezRecordLayer>(); }, "获奖记录"},
    {"fruit help", [] { return build<DozezHelpDialog>(); }, "游戏说明"},
    {"mammon records", [] { return MammonRecordDialog::create(); }, "拜财神记录"},
    {"mail", [] { return MailListLayer::create(); }, "邮  件"},
    {"exchange code", [] { return ExchangeCodeDialog::create(); }, "兑换"},
    {"purchase",
     [] {
       // The item is put together by hand from the fields set here; the others keep their
       // defaults.
       QVSHOPITEMINFO card;
       card.type = 2;
       card.name = "补签卡";
       card.icon = prop::SignInCard;
       card.costinfo = {{100, prop::Coins, 100}};
       return BuyCommonDialog::create(0, card, 2);
     },
     "购买"},
    {"spending confirmation", [] { return MoneyExchangeComfirm::create(uint64_t{120000}); }, "提示"},
    {"weekly question", [] { return QuestionDialog::create(); }, "每周一答"},
    {"family shop", [] { return FamilyShopLayer::create(); }, "家族商城"},
    {"family welfare", [] { return FamilyWelfareDialog::create(); }, "家族福利"},
    {"activity centre", [] { return ActivityLayer::create(); }, "活动中心"},
    {"settings", [] { return build<SetLayer>(); }, "设置"},
    {"sign-in", [] { return SignDialog::create(); }, "每日签到"},
    {"comeback", [] { return ReturnActivityLayer::create(); }, "回归有豪礼"},
    {"horn", [] { return HornClassifiedLayer::getInstance(); }, "游戏消息"},
    {"member privileges", [] { return MemberPrivilegeDialog::create(); }, "会员特权"},
    {"member gift bag", [] { return GetGiftBagDialog::create(); }, "会员礼包"},
    {"member levels", [] { return VipGradeDialog::create(); }, "我的成长值"},
    {"copper exchange", [] { return FamilyExchangeCopper::create(); }, "兑换铜板"},
    {"family help", [] { return FamilyHelpDialog::create("", "家族福利说明"); }, "家族福利说明"},
    {"red packet code", [] { return InviteInputLayer::create(); }, "红包口令"},
    {"weibo", [] { return WeiboShareDialog::create(); }, "微博有礼"},
    {"exclusive gift", [] { return ExclusiveGiftDialog::create("领取", ""); }, "专属礼包"},
    {"coins short", [] { return BuyCoinDialog::create(2, BuyCoinDialog::Coins); }, "沐禾币不足"},
    {"switch account", [] { return SwitchAccountDialog::create(); }, "账号切换"},
    {"game record", [] { return RecordDialog::create(); }, "我的战绩"},
    {"trial time", [] { return ExperienceProcessDialog::create(); }, "实名认证"},
    {"identity form", [] { return RealNameDialog::create(); }, "实名认证"},
    {"register identity", [] { return AccountRealNameDialog::create("13800000001", "1", 1); }, "实名认证"},
    {"kicked", [] { return BeKickDialog::create(); }, "被请出桌子"},
    {"kick refused", [] { return KickDialog::create("踢失败啦！", KickDialog::KickCard); }, "提示", false},
    {"error",
     [] {
       // This is a shared instance, which may still hang where it was last shown. A node has one
       // parent at a time, so it is detached first and show() can then add it afresh for every
       // window size.
       CommonErrorDialog* dialog = CommonErrorDialog::getInstance();
       dialog->removeFromParent();
       dialog->showError("网络连接失败");
       return dialog;
     },
     "提示", false},
    {"frozen account", [] { return FrozenErrorDialog::create({}); }, "提示", false},
    {"more games", [] { return MoreGameLayer::create(); }, nullptr},
    {"competition details", [] { return CompeteDetailLayer::create(7); }, "比赛详情"},
    {"competition application",
     [] {
       return CompeteApplyDialog::create({.competeid = 7,
                                          .num = 6,
                                          .reward = {{1, -1, {{800, 5000, 1, "豆"}}}},
                                          .applytypelist = {2, 1},
                                          .costinfo = {{.type = 1, .num = 2000, .id = 800, .name = "豆"}},
                                          .freeremaintimes = 2});
     },
     "比赛报名"},
    {"competition quit", [] { return CompeteQuitDialog::create(); }, "提示"},
    {"competition records", [] { return CompeteRecordLayer::create(); }, "我的战绩"},
    {"competition error", [] { return CmpeErrorDialog::create("比赛已经开始，请等待下一场。"); }, "提示", false},
    {"daily match fee", [] { return MobileFeeConfirmDialog::create(0); }, "报名"},
    {"daily match start", [] { return StartGameDialog::create(); }, "开始比赛"},
    {"daily match help", [] { return MobileFeeCutLayer::create(); }, nullptr},
    {"private room guide", [] { return PrivyGuide::create(); }, "创建说明"},
    {"private room call", [] { return PrivyShoutDialog::create(); }, "喇叭喊人"},
    {"duel room", [] { return DuelCreateDialog::create(); }, "生死局"},
    {"login refused", [] { return LoginFeedBackDialog::create(LoginFeedBackDialog::LoginFailed); }, "登录失败"},
    {"first purchase", [] { return FirstChargeDialog::create(); }, "首充即赠"},
    {"first purchase on a shortage", [] { return FirstChargeDialog::create(FirstChargeDialog::ShortageTitle); },
     "豆不够哦"},
    {"bankrupt", [] { return BrokenChargeDialog::create(); }, "豆不够啦"},
    {"magic bean",
     [] {
       // create() is given no data, so the offer has to be in the model before the dialog is
       // built.
       app->magicBeanModel->setMagicBeanInfo(
           {.status = true, .validtime = 600, .description = "购买10万豆再多送5万豆！"});
       return MagicBeanDialog::create();
     },
     "魔法豆"},
    {"month promotion",
     [] {
       return ShopVipFirstDialog::create(
           {.type = 3, .id = "month", .name = "月会员", .firstreward = {{prop::Beans, 30000}, {prop::KickCard, 2}}}, 2);
     },
     "开通月会员"},
    {"gold pig",
     [] {
       // The trial's data go in by way of the model here too, and must be set before create(). The
       // end date lies far ahead, so that the trial does not run out as the test ages.
       app->memberModel->setMemberTryOut(
           {.totalmoney = 12345, .validenddate = "2099-01-07", .proplist = {{"踢人卡", 1}}});
       return TryOutMember::create();
     },
     "金猪奖励"},
    {"become member", [] { return BecomeMember::create(); }, "成为正式会员"},
};

// The parameter is the window's size, so the whole table is run once per size.
struct DialogFrameTest : ViewFixture, testing::WithParamInterface<engine::Size> {
  // The size has to reach the base before the fixture is set up; googletest sets the parameter
  // before it constructs the test, so GetParam() may be read here.
  DialogFrameTest() : ViewFixture(GetParam()) {}
};

// Every dialog stands in the one frame: the deep panel, the title in the one style near the panel's top between its
// two ornaments, and the cross at the panel's top-right corner, inside the window.
TEST_P(DialogFrameTest, EveryFeatureDialogWearsTheSharedFrameAndTitle) {
  // Failures in the loop are reported without leaving it, so one bad dialog does not hide the ones
  // after it. For that reason each path through the body has to remove the dialog itself.
  for (const Framed& dialog : Dialogs) {
    Node* shown = show(dialog.open());
    // Gives an opening movement time to end, as the positions below are measured only once.
    wait(1);
    // The width tells the sizes apart: the mail dialog gives "frame-mail-1024", "frame-mail-1920"
    // and "frame-mail-2340".
    shot(std::string("frame-") + dialog.name + "-" + std::to_string(static_cast<int>(GetParam().width)));
    Node* panel = named(shown, framing::PanelName);
    // Null both when no visible node has the name and when the node that has it is no label;
    // either way it counts as having no title.
    auto* title = dynamic_cast<Label*>(named(shown, framing::TitleName));
    Node* cross = named(shown, closing::CrossName);
    if (!dialog.title) {
      EXPECT_TRUE(panel && cross && !title) << dialog.name << ": the shared panel and cross, and no title";
      // The expectation above does not stop the test, so the pointers are checked again before
      // they are used.
      if (panel && cross) {
        const Rect box = panel->worldBounds();
        // World units for one unit of the panel: a panel 600 high that is drawn 900 high gives
        // 1.5, and 10 panel units are then 15 in the world.
        const float unit = box.size.height / panel->size().height;
        EXPECT_TRUE(cross->worldBounds().contains({box.right() - 10 * unit, box.top() - 10 * unit})) << dialog.name;
      }
      shown->removeFromParent();
      continue;
    }
    // The two negations turn pointer and flag into comparable booleans: the row fails when a cross
    // is found but not wanted, or wanted but not found. Leaving the row here also keeps the checks
    // below from using a null panel or title.
    if (!panel || !title || !cross != !dialog.crossed) {
      ADD_FAILURE() << dialog.name << ": the shared panel, title and " << (dialog.crossed ? "cross" : "no cross");
      shown->removeFromParent();
      continue;
    }
    EXPECT_EQ(title->text(), dialog.title) << dialog.name;
    EXPECT_EQ(title->fontSize(), framing::TitleSize) << dialog.name;
    EXPECT_EQ(title->color(), framing::TitleColor) << dialog.name;
    // The title's colour comes from color(), checked above, while the text colour itself stays
    // white; the two are separate settings and both are part of the style.
    EXPECT_EQ(title->textColor(), engine::colors::White) << dialog.name;
    EXPECT_EQ(title->lineCount(), 1) << dialog.name;
    // Exactly two children, so a title given anything further to carry fails here.
    EXPECT_EQ(title->children().size(), 2U) << dialog.name << ": its ornaments";

    const Rect box = panel->worldBounds();
    const Rect heading = title->worldBounds();
    const float unit = box.size.height / panel->size().height;
    // The origin and the opposite corner are enough: if both lie within the upright panel
    // rectangle, so does the whole heading.
    EXPECT_TRUE(box.contains(heading.origin) && box.contains({heading.right(), heading.top()})) << dialog.name;
    // Measured from the panel's top down to the middle of the title, with 16 panel units of play
    // either way.
    EXPECT_NEAR(box.top() - heading.center().y, framing::TitleTop * unit, 16 * unit) << dialog.name;
    EXPECT_NEAR(heading.center().x, box.center().x, 1) << dialog.name;
    // Null here only for a row that wants no cross, since every mismatch has left the loop above.
    if (cross) {
      const Rect corner = cross->worldBounds();
      // The point 10 units in from the right and 10 down from the top has to lie under the cross,
      // which ties it to the corner without fixing its exact place or size.
      EXPECT_TRUE(corner.contains({box.right() - 10 * unit, box.top() - 10 * unit})) << dialog.name;
      // The window's rectangle starts at the origin and has the size under test. A panel close to
      // the window's edge could otherwise push part of its cross out of view.
      EXPECT_TRUE(inside(corner, {{}, GetParam()})) << dialog.name << ": the cross inside the window";
    }
    shown->removeFromParent();
  }
}

// The member tag of the own photo hangs on its button, below the rule under the title.
TEST_P(DialogFrameTest, TheHeadPicturesMemberTagHangsClearOfTheTitlesRule) {
  Node* shown = show(build<AvatarTypeDialog>());
  wait(1);
  // Both nodes are found by the image they show, so a change of either picture has to be followed
  // here.
  Node* tag = find("bg/bg_give_away.png");
  Node* rule = find("icon/set/line.png");
  ASSERT_TRUE(tag && rule);
  const Rect hanging = tag->worldBounds();
  // The scale is taken from the tag's own drawn width, as no panel is looked up in this test.
  const float unit = hanging.size.width / tag->size().width;
  // World heights grow upwards, so the tag's top has to be at least 3 of its units below the
  // rule's lower edge.
  EXPECT_LE(hanging.top(), rule->worldBounds().bottom() - 3 * unit);
  EXPECT_TRUE(inside(hanging, tag->parent()->worldBounds())) << "on its button";
  shown->removeFromParent();
}

// From squarish to very wide: 4:3, 16:9 and 19.5:9. The widths also have to differ, because the
// screenshots are named by width alone.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogFrameTest,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace

/*
 * Opens the dialogs of the hall, shop and table, takes one way out of each and checks the event
 * that this sends and whether the dialog stays. Two tables feed the broad tests, which run at two
 * window sizes: one gives each dialog a button and its event, the other walks through the numbered
 * tips. The single tests after them fix details of particular dialogs, such as amounts worked out
 * from the models, how many rewards are shown at once, and when a list scrolls. Models are filled
 * before the dialog that reads them is created.
 */
#include "Engine/audio/Audio.h"
#include "Engine/widget/ScrollView.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/dozez/DozezBoxLayer.h"
#include "features/mail/MailClearAllDialog.h"
#include "features/shop/offers/BuyCoinDialog.h"
#include "features/shop/offers/ChargeOffers.h"
#include "features/shop/offers/LessWinDialog.h"
#include "features/shop/offers/MagicBean.h"
#include "features/shop/offers/MoneyNotEnough.h"
#include "features/shop/purchase/BuyCommonDialog.h"
#include "features/shop/purchase/MoneyExchangeComfirm.h"
#include "features/shop/scene/BuyVipDialog.h"
#include "features/shop/scene/ShopVipFirstDialog.h"
#include "models/rewards/TaskModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/dialogs/leaving/EscapeAgainConfirm.h"
#include "ui/dialogs/leaving/ExitConfirmDialog.h"
#include "ui/dialogs/leaving/ExitGameOnlineDialog.h"
#include "ui/dialogs/leaving/NonMatchDialog.h"
#include "ui/dialogs/leaving/OfflineExitDialog.h"
#include "ui/dialogs/leaving/PrepayDialog.h"
#include "ui/dialogs/leaving/PrivyErrorDialog.h"
#include "ui/dialogs/leaving/PrivyOnlyOneDialog.h"
#include "ui/dialogs/notices/CheckUpdateDialog.h"
#include "ui/dialogs/notices/CmpeErrorDialog.h"
#include "ui/dialogs/notices/CommonTipDialog.h"
#include "ui/dialogs/notices/DegreeTipDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "ui/dialogs/notices/ForceLookDialog.h"
#include "ui/dialogs/notices/RealNameTipDialog.h"
#include "ui/dialogs/notices/ShopPayTipDialog.h"
#include "ui/dialogs/notices/TipDialog.h"
#include "ui/dialogs/notices/UpdatePromptDialog.h"
#include "ui/dialogs/offers/BrokeDialog.h"
#include "ui/dialogs/offers/NonMembersDialog.h"
#include "ui/dialogs/offers/PropDetailDialog.h"
#include "ui/dialogs/questions/ComContentDialog.h"
#include "ui/dialogs/questions/FrozenDialog.h"
#include "ui/dialogs/questions/GPRSDownloadDialog.h"
#include "ui/dialogs/questions/MammonTipDialog.h"
#include "ui/dialogs/questions/ManagerPunishConfirmDialog.h"
#include "ui/dialogs/questions/OwnerKickTipDialog.h"
#include "ui/dialogs/questions/WatchDialog.h"
#include "ui/dialogs/rewards/GetRewardDialog.h"

namespace {

// A dialog, one way out of it, and what that must send.
struct Row {
  // Shown in the trace of a failure and used, with the window's width, as the screenshot's name.
  const char* name;
  // Called only inside the test, so models set by a row are set just before its dialog is built.
  std::function<Node*()> open;
  // What to tap: a text on screen or the name of an image file.
  const char* button;
  // Has to be sent exactly once by the tap. Empty is a demand as well: then the tap may cause no
  // recorded event whatever.
  std::string event;
  // True where the tap only sends the event and the dialog is expected to remain on the stage.
  bool stays = false;
};

constexpr const char* Cross = "button/btn_x.png";
constexpr bool Stays = true;

// The row that uses this taps the cross rather than either button, and expects the event for
// leaving the game.
const WatchDialogInfo GameStarted{"可观战",
                                  "游戏开始啦，您是否愿意留下来观战？",
                                  "离开",
                                  "观战",
                                  0,
                                  1,
                                  WatchDialogInfo::Leave,
                                  WatchDialogInfo::Watch};
// READ is the event its button is to send; the name is made up here and comes back in the
// chat-rules row.
const FORCELOOKTIP ChatRules{
    "聊天提示", {"请文明聊天。", "不要透露手中的牌。", "违规者将被禁言。"}, "我知道了", "READ", "", 26, 50, true};

// Exactly as many as the reward dialog shows at a time, so one more item makes a second lot. The
// sign-in card is left out on purpose: a later test adds it as the seventh and checks that it is
// not yet shown.
const std::vector<QVPROPNUM> SixRewards{{prop::Beans, 150000}, {prop::Horn, 3},     {prop::RoomCard, 1},
                                        {prop::Rose, 20},      {prop::KickCard, 2}, {prop::Amulet, 1}};

// Used in two ways: the year-upgrade row places it in the shop's configuration, the
// month-promotion row hands it straight to the dialog.
const QVSHOPITEMINFO MonthPackage{.type = 3,
                                  .id = "vip_month",
                                  .name = "月会员",
                                  .icon = 5003,
                                  .buypropid = prop::MonthMembership,
                                  .firstreward = {{prop::Beans, 50000}, {prop::KickCard, 2}, {prop::Horn, 5}},
                                  .costinfo = {{3000, prop::Coins, 3000}},
                                  .proplist = {{prop::MonthMembership, 1}, {prop::Beans, 100000}}};

// One row for each way out that is tested; a dialog with several variants may have several rows.
// Where a dialog takes its event's name as an argument, the row passes GO_ON and expects it back.
const Row Rows[] = {
    {"report", [] { return ComContentDialog::create(); }, "取消", ""},
    {"exit", [] { return ExitConfirmDialog::create(); }, "为爱停留", ""},
    {"mail-clear", [] { return MailClearAllDialog::create(); }, "确认清空", "EVT_MAIL_CLEAR_ALL"},
    {"watch", [] { return WatchDialog::create(GameStarted); }, Cross, "EVT_EXIT_GAME", Stays},
    {"escape", [] { return TipDialog::create(TipDialog::EscapeWarning); }, "逃跑", "NTF_ESCAPE_AGAIN_CONFIRM"},
    {"elsewhere", [] { return TipDialog::create(TipDialog::LoggedInElsewhere); }, "我要登录", "EVT_AUTO_LOGIN"},
    {"policy", [] { return CommonTipDialog::create(CommonTipDialog::GuestsBlocked); }, "升级账号",
     "NTF_LOGIN_RELATED_DIALOG"},
    {"last-player", [] { return PrivyOnlyOneDialog::create(); }, "确认", "EVT_EXIT_GAME", Stays},
    {"offline-exit", [] { return OfflineExitDialog::create(); }, "确认", "EVT_EXIT_OFFLINE", Stays},
    {"dozez-box-confirm",
     [] {
       return DozezBoxConfirmDialog::create({2, 1, 3, 30});
     },
     "dozez/btn_dozez_box_comfirm.png", "EVT_DOZEZ_BOX_REWARD"},
    {"no-match", [] { return NonMatchDialog::create(); }, Cross, "SHOW_AUTO_MATCH_ANIM"},
    {"escape-again", [] { return EscapeAgainConfirm::create(); }, "确定逃跑", "EVT_ESCAPE", Stays},
    {"prepay", [] { return PrepayDialog::create(PrepayDialog::PrepayAndLeave, 5000); }, "交银票离开",
     "EVT_PREPAY_LEAVE"},
    {"no-tickets", [] { return PrepayDialog::create(PrepayDialog::NotEnoughTickets, 5000); }, "补充银票",
     "EVT_SHOW_BUY_DIALOG"},
    {"broke",
     [] {
       return BrokeDialog::create({3000, 5, 1});
     },
     "button/btn_entryvip.png", "EVT_SHOW_BUY_DIALOG", Stays},
    {"members", [] { return NonMembersDialog::create(NonMembersDialog::MemberProp); }, "成为会员", "NTF_SHOW_SHOP"},
    {"error", [] { return ErrorDialog::create(7); }, "确定", ""},
    {"compete-error", [] { return CmpeErrorDialog::create("比赛已经开始，请等待下一场。"); }, "txt/txt_cmpe_yes.png",
     ""},
    {"freeze", [] { return FrozenDialog::create(1234); }, "确认冻结", "EVT_MANAGER_FROZEN"},
    {"punish",
     [] {
       return ManagerPunishConfirmDialog::create({"赵春生", "发言违规", "EVT_MANAGER_MUTE", {.userid = 1234}});
     },
     "确定", "EVT_MANAGER_MUTE"},
    {"mammon",
     [] {
       return MammonTipDialog::create({101, 3000});
     },
     "拜财神", "EVT_MAMMON_DEPOSIT"},
    {"mobile-data", [] { return GPRSDownloadDialog::create("GO_ON"); }, "继续下载", "GO_ON"},
    {"real-name", [] { return RealNameTipDialog::create({"GO_ON"}); }, Cross, "GO_ON"},
    {"degrees", [] { return DegreeTipDialog::create(); }, Cross, ""},
    {"late-payment", [] { return ShopPayTipDialog::create(); }, "我知道了", ""},
    {"buy-one",
     [] {
       // Price and picture are set by hand, so this row does not rest on what the shop model
       // holds.
       QVSHOPITEMINFO card;
       card.type = 2;
       card.name = "补签卡";
       card.desc = "可补签一次错过的签到";
       card.icon = prop::SignInCard;
       card.costinfo = {{100, prop::Coins, 100}};
       return BuyCommonDialog::create(0, card, 2);
     },
     "立即购买", "NTF_SHOP_BUY_ITEM"},
    {"coins-short", [] { return BuyCoinDialog::create(2, BuyCoinDialog::Coins); }, "买买买", "NTF_SHOP_TURNLAYER_INFO"},
    {"beans-short", [] { return BuyCoinDialog::create(4, BuyCoinDialog::Beans); }, "暂不", ""},
    {"won-less", [] { return LessWinDialog::create(20000, 36000, LessWinDialog::OthersBeans, "12:30起", 1); }, Cross,
     ""},
    {"first-charge", [] { return FirstChargeDialog::create(); }, "分享红包领豆>>", "EVT_INVITE_STATUS"},
    {"first-charge-short", [] { return FirstChargeDialog::create(FirstChargeDialog::ShortageTitle); }, Cross, ""},
    {"broke-offer", [] { return BrokenChargeDialog::create(); }, "分享红包领豆>>", "EVT_INVITE_STATUS"},
    {"room-minimum", [] { return MoneyNotEnough::create(200000, true, 50000); }, "先观战吧", "EVT_PRIVY_WATCHGAME"},
    {"magic-bean", [] { return MagicBeanDialog::create(); }, Cross, ""},
    {"year-upgrade",
     [] {
       // create() gets no package, so the shop model has to hold it first. The
       // BuyVipDialog::MonthPackage passed below is a constant of that class, not the item defined
       // above.
       app->shopModel->setShopConfig({1, "", {MonthPackage}});
       return BuyVipDialog::create(BuyVipDialog::MonthPackage, 4, 3);
     },
     "9000", "NTF_BUY_SHOPVIP_ITEM"},
    {"month-promotion", [] { return ShopVipFirstDialog::create(MonthPackage, 2); }, "购买会员", "NTF_BUY_SHOPVIP_ITEM"},
    {"spend-beans", [] { return MoneyExchangeComfirm::create(uint64_t{120000}); }, "立即购买", "NTF_CONFIRM_BUY"},
    {"exchange-beans",
     [] {
       // create() has two forms: this one takes a description of the goods and its button sends
       // EVT_MONEY_EXCHANGE, while the bare amount in the row before leads to NTF_CONFIRM_BUY.
       return MoneyExchangeComfirm::create(
           EXCHANGECONFIG{.goodsid = "g1", .goodsname = "话费", .costtype = 2, .costamount = 200000});
     },
     "立即兑换", "EVT_MONEY_EXCHANGE"},
    {"owner-kick",
     [] {
       return OwnerKickTipDialog::create({1, 2, 1234});
     },
     "我再想想", ""},
    {"new-version",
     [] { return CheckUpdateDialog::create("新增六副牌玩法。\n修复了一些问题。", "2.16.0", "https://example.com"); },
     Cross, ""},
    {"too-old", [] { return UpdatePromptDialog::create(); }, Cross, ""},
    {"chat-rules", [] { return ForceLookDialog::create(ChatRules); }, "我知道了", "READ"},
    {"leave-room", [] { return ExitGameOnlineDialog::create("", "", 0); }, "退出房间", "NTF_EXIT_GAME"},
    {"rewards", [] { return GetRewardDialog::create(SixRewards); }, "点击任意区域关闭", ""},
    {"join-failed", [] { return PrivyErrorDialog::create("来晚了，该房已爆满！"); }, "确定", "EVT_EXIT_GAME"},
    {"item-contents",
     [] {
       QVSHOPITEMINFO pack;
       pack.name = "新手礼包";
       pack.proplist = SixRewards;
       return PropDetailDialog::create(pack);
     },
     Cross, ""},
    {"right-answer",
     [] {
       // The third field is the button's text, and the empty fourth one means that the button
       // sends nothing.
       return GetRewardQuestion::create({0, "答案：十八张", "我知道啦", "", {{prop::Beans, 150000}}});
     },
     "我知道啦", ""},
    {"wrong-answer",
     [] {
       // Without a button text the dialog shows the line that invites a tap anywhere, and that
       // line is what the row taps.
       return GetRewardQuestion::create({1, "答案：十八张", "", "", {{prop::Beans, 500}}});
     },
     "点击任意区域关闭", ""},
};

struct EveryDialog : ViewFixture, testing::WithParamInterface<Size> {
  EveryDialog() : ViewFixture(GetParam()) {}
};

TEST_P(EveryDialog, OpensAndAnswers) {
  for (const auto& [name, open, button, event, stays] : Rows) {
    SCOPED_TRACE(name);
    // Held by reference because most rows close the dialog with the tap, and isRunning() is still
    // asked afterwards.
    const RefPtr<Node> dialog = show(open());
    wait(0.5f);
    shot(str_format("%s-%.0f", name, GetParam().width));
    // Drops what was sent while the dialog opened, so that only the tap's own events are counted.
    recorder.clear();
    tap(button);
    if (event.empty()) {
      EXPECT_THAT(recorder.names(), testing::IsEmpty());
    } else {
      EXPECT_EQ(recorder.count(event), 1);
    }
    // Checked both ways: a dialog that should stay but closes fails, and so does one that should
    // close but stays.
    EXPECT_EQ(dialog->isRunning(), stays);
    // Opening or leaving a dialog must not leave the stage paused, since the next row runs on the
    // same stage.
    EXPECT_FALSE(engine::stage().isPaused());
    // Dialogs that stay would otherwise lie over the next one and could take its tap.
    dialog->removeFromParent();
  }
}

// The table-driven dialogs, each of their entries.
TEST_P(EveryDialog, EveryTipOpensAndCloses) {
  std::vector<std::pair<std::string, std::function<Node*()>>> tips;
  // Listed one by one because the numbers have gaps, such as the one from 11 to 16. A new tip has
  // to be added by hand.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 21, 23, 24}) {
    // The number is captured by value, as the function runs only after this loop has ended.
    tips.emplace_back(str_format("tip-%d", id), [id] { return TipDialog::create(id); });
  }
  // Relies on the constants being consecutive from the first to the last named here; one added
  // after RealNameRequired would not be covered.
  for (int id = CommonTipDialog::GuestLoginClosed; id <= CommonTipDialog::RealNameRequired; ++id) {
    tips.emplace_back(str_format("common-tip-%d", id), [id] { return CommonTipDialog::create(id); });
  }
  tips.emplace_back("message", [] {
    return CommonDialog::create({.title = "提 示",
                                 .content = "网络连接已断开，是否重新连接？",
                                 .greenButton = {"重新连接", "EVT_RECONNECT"},
                                 .blueButton = {"退出游戏", "EVT_EXIT_GAME"}});
  });
  for (const auto& [name, open] : tips) {
    SCOPED_TRACE(name);
    const RefPtr<Node> dialog = show(open());
    // Stops the test at once, as everything below uses the dialog.
    ASSERT_NE(dialog, nullptr);
    wait(0.5f);
    shot(str_format("%s-%.0f", name.c_str(), GetParam().width));
    // Looks for the bare sign anywhere on screen, so a tip whose text rightly holds a percent sign
    // would fail here as well.
    EXPECT_FALSE(sees("%")) << "a placeholder that was never filled";
    press(engine::Key::Back);
    wait(0.1f);
    // The back key is not required to close every tip; one that ignores it is taken down here so
    // that it does not cover the next.
    if (dialog->isRunning()) dialog->removeFromParent();
    EXPECT_FALSE(engine::stage().isPaused());
  }
}

// One nearly square and one very wide window. As the pictures are named by width, a further size
// needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Windows, EveryDialog, testing::Values(Size(1024, 768), Size(2340, 1080)));

using DialogsTest = ViewFixture;

TEST_F(DialogsTest, TheEscapeWarningNamesOnlyWhatItCosts) {
  // The score multiple, the money multiple, and the text expected for them. A cost of zero has to
  // drop out of the sentence along with its comma, down to the last row, where only the closing
  // part is left.
  const std::tuple<int, int, const char*> cases[] = {{2, 3, "还会扣10积分、300豆，以及当天"},
                                                     {2, 0, "还会扣10积分，以及当天"},
                                                     {0, 3, "还会扣300豆，以及当天"},
                                                     {0, 0, "还会扣当天"}};
  // These make the amounts above: 2 times scoremul 5 gives 10 points, and 3 times base_point 100
  // gives 300 beans.
  app->roomModel->setCurrentRoom({.roomid = 1, .base_point = 100, .scoremul = 5});
  for (const auto& [scoreMultiple, moneyMultiple, text] : cases) {
    // Set before the dialog is created, since create() is told only which warning to show.
    app->gameModel->setEscapeCostConfig(scoreMultiple, moneyMultiple);
    show(TipDialog::create(TipDialog::EscapeWarning));
    wait(0.5f);
    EXPECT_TRUE(shows(text));
    // Closes this warning, so that the next round's check cannot be met by the text of the one
    // before.
    press(engine::Key::Back);
  }
}

// The quick purchase of a room's shortfall shows the heap of the pack that it offers.
TEST_F(DialogsTest, TheShortfallsOfferShowsItsOwnPack) {
  show(MoneyNotEnough::create(5000, false, 100));
  wait(0.5f);
  EXPECT_TRUE(shows("5万豆=5元"));
  EXPECT_TRUE(shows("icon/shop/2001.png"));
  EXPECT_FALSE(sees("icon/shop/2003.png")) << "the 20万 pack's heap beside the 5万 pack";
}

TEST_F(DialogsTest, TheExitDialogOffersTheNearestTask) {
  app->localStorageModel->setCheckPolicy(true);
  app->remoteModel->setOnline(true);
  // The first task lacks 2 of its 5, the second only 1 of its 10, so the second is the nearest
  // even though it has the larger total. Their rewards differ too, 100 against 500, so the amount
  // shown also tells which was chosen.
  app->taskModel->setData(
      {{.id = 1, .type = 1, .desc = "对局", .total = 5, .num = 3, .rewards = {{800, 100}}},
       {.id = 2, .type = 2, .desc = "获胜", .total = 10, .num = 9, .rewards = {{prop::Beans, 500}}}},
      0);
  show(ExitConfirmDialog::create());
  wait(0.5f);
  EXPECT_TRUE(shows("获胜（9/10）"));
  EXPECT_TRUE(shows("×500"));
  shot("exit-offer-1024");
}

TEST_F(DialogsTest, RewardsComeSixAtATime) {
  std::vector<QVPROPNUM> seven = SixRewards;
  seven.push_back({prop::SignInCard, 9});
  EventWrapper handOn;
  // The dialog does not open its successor itself: it sends the rewards left over as an event, and
  // this listener shows them in a new dialog.
  handOn.addEventListener<std::vector<QVPROPNUM>>(
      "NTF_GET_REWARD", [this](const std::vector<QVPROPNUM>& rest) { show(GetRewardDialog::create(rest)); });
  // A reference to the recorder's list, taken before the first dialog opens; it fills as events
  // arrive and is read after the tap.
  const auto& handedOn = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");

  show(GetRewardDialog::create(seven));
  wait(0.5f);
  EXPECT_TRUE(shows("×" + config::getCalculateMoney(150000)));
  // The seventh reward has to wait for the second dialog.
  EXPECT_FALSE(shows("补签卡"));
  tap(win::center() + Vec2(0, 60));
  wait(0.5f);
  // Stops the test if nothing was handed on, as the checks below read the first entry.
  ASSERT_EQ(handedOn.size(), 1u);
  ASSERT_EQ(handedOn[0].size(), 1u);
  EXPECT_EQ(handedOn[0][0].propid, prop::SignInCard);
  EXPECT_TRUE(shows("补签卡"));
  EXPECT_TRUE(shows("×9"));

  press(engine::Key::Back);
  wait(0.5f);
  // The second dialog held just one reward, so closing it leaves nothing over and must not send
  // the event again.
  EXPECT_EQ(handedOn.size(), 1u);
  EXPECT_FALSE(shows("点击任意区域关闭"));
}

TEST_F(DialogsTest, TheRewardGapShrinksWithTheCountUpToItsMost) {
  // At a width of 1280 a single reward gets 20 and two or more get the most, 31.5. At 1000 six
  // rewards of 126 take 756 of the 840 allowed for, which leaves 84 for five gaps, or 16.8 each.
  const std::tuple<int, float> cases[] = {{1, 20}, {2, 31.5f}, {3, 31.5f}, {6, 31.5f}};
  for (const auto& [count, gap] : cases) EXPECT_FLOAT_EQ(GetRewardDialog::gapFor(count, 1280), gap) << count;
  // On a narrow band six rewards stand closer.
  EXPECT_FLOAT_EQ(GetRewardDialog::gapFor(6, 1000), (840 - 756) / 5.0f);
  // Six rewards have five gaps and no margin at the ends: 756 + 157.5 = 913.5.
  EXPECT_FLOAT_EQ(GetRewardDialog::createProps(SixRewards, 31.5f)->width(), 6 * 126 + 5 * 31.5f);
}

TEST_F(DialogsTest, AQuestionWithAButtonClosesOnlyByIt) {
  RefPtr<Node> dialog = show(GetRewardQuestion::create({1, "答案：十八张", "我知道啦", "", {{prop::Beans, 500}}}));
  wait(0.5f);
  EXPECT_TRUE(shows("答案：十八张"));
  // A touch in the window's corner, off the buttons, which must not close a question that has a
  // button of its own.
  tap(Vec2(10, 10));
  EXPECT_TRUE(dialog->isRunning());
  tap("我知道啦");
  EXPECT_FALSE(dialog->isRunning());

  // With an event named in the fourth field the button sends it and the dialog stays open, unlike
  // the one above, which just closes.
  dialog = show(GetRewardQuestion::create({0, "", "去看看", "NTF_SHOW_QUESTION", {{prop::Beans, 500}}}));
  wait(0.5f);
  tap("去看看");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_QUESTION"));
  EXPECT_TRUE(dialog->isRunning());
}

// The magic bean closes, with a click, on its cross and on a touch that ends off its panel, wherever it began; a touch
// on the panel leaves it open without a sound.
TEST_F(DialogsTest, TheMagicBeanClosesWithAClickOnATouchThatEndsOffItsPanel) {
  app->magicBeanModel->setMagicBeanTime(600);
  // Each sound played takes the next number, the silent ones of a test too.
  const auto soundsSince = [](unsigned& mark) {
    // The helper plays a sound itself to learn the current number. That probe takes a number too,
    // which the result has to leave out.
    const unsigned now = engine::audio::playEffect("music/sfx_click.mp3");
    // Returns the sounds played between the two probes and moves the mark to the new one. With the
    // mark at 5 and one click in between, the probe gets 7, and 7 - 5 - 1 = 1.
    return now - std::exchange(mark, now) - 1;
  };
  const Vec2 offThePanel{10, 10};
  // The drag starts on a text of the panel and ends off it, so it shows that only the end of the
  // touch decides.
  const std::vector<std::pair<const char*, std::function<void()>>> closings = {
      {"tap off the panel", [&] { tap(offThePanel); }},
      {"drag off the panel", [&] { drag(find("恭喜获得幸运资格")->worldBounds().center(), offThePanel); }},
      {"cross", [this] { tap(Cross); }},
  };
  unsigned mark = engine::audio::playEffect("music/sfx_click.mp3");
  // The counts below are differences between such numbers, so the test stops if the first probe
  // got none.
  ASSERT_NE(mark, 0U);
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    const RefPtr<Node> dialog = show(MagicBeanDialog::create());
    wait(0.5f);
    tap("恭喜获得幸运资格");
    EXPECT_TRUE(dialog->isRunning());
    // Counted from the last mark, which was set before this dialog opened, so opening has to be
    // silent as well as the tap on the panel.
    EXPECT_EQ(soundsSince(mark), 0U);
    close();
    EXPECT_FALSE(dialog->isRunning());
    // Exactly one click, so a way of closing that plays the sound twice fails too.
    EXPECT_EQ(soundsSince(mark), 1U);
  }
}

// Six props fit in two rows; a seventh makes a third row and a list that scrolls.
TEST_F(DialogsTest, AnItemsContentsScrollOnlyBeyondSixProps) {
  // The counts sit on both sides of the limit: 6 is the last that stands still, 7 the first that
  // scrolls.
  for (const auto& [count, scrolls] : {std::pair{1, false}, {6, false}, {7, true}}) {
    QVSHOPITEMINFO pack;
    pack.name = "礼包";
    // The remainder starts the six over again, so the seventh prop is beans once more and all
    // counts begin with the same prop.
    for (int i = 0; i < count; ++i) pack.proplist.push_back(SixRewards[i % SixRewards.size()]);
    RefPtr<Node> dialog = show(PropDetailDialog::create(pack));
    wait(0.5f);
    // The dialog gives no access to its list, so the whole tree is searched; finding exactly one
    // makes sure that the right list is measured.
    std::vector<engine::ScrollView*> lists;
    dialog->walk([&](Node& node) {
      if (auto* list = dynamic_cast<engine::ScrollView*>(&node)) lists.push_back(list);
    });
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->isTouchEnabled(), scrolls) << count;
    EXPECT_FLOAT_EQ(lists[0]->size().height, scrolls ? 375 : 335) << count;
    // Three rows of 150 with two gaps of 30 come to 510, more than the 375 of the list, so it has
    // to scroll. Two rows need only 330, and the content is then as high as the list, 335.
    EXPECT_FLOAT_EQ(lists[0]->contentSize().height, scrolls ? 3 * 150 + 2 * 30 : 335) << count;
    // The first cell stands at the top left.
    EXPECT_EQ(lists[0]->offset(), lists[0]->minOffset()) << count;
    // Beans come first in every pack here, and their amount is shown in the short form that
    // config::getCalculateMoney gives.
    EXPECT_TRUE(shows("×" + config::getCalculateMoney(150000)));
    dialog->removeFromParent();
  }
}

}  // namespace

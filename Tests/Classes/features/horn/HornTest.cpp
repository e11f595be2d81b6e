/*
 * Checks horns, the broadcast messages, from arrival to sending. Incoming ones are dispatched as
 * events to a pop-up host that queues them while a strip is on show. Outgoing ones go through the
 * dialog, which weighs the player's horns against a price table before it sends. `HornTest` has no
 * logged-in connection, so a send that gets through the checks ends in the failure message;
 * `HornSendTest` logs in and reads the request on the server side.
 */
#include "Tests/support/ConnectionFixture.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Settings.h"
#include "features/horn/Horn.h"
#include "features/horn/HornConfigLayer.h"
#include "features/horn/HornLayer.h"
#include "features/horn/HornPopLayer.h"
#include "models/session/LocalStorageModel.h"
#include "models/social/HornModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Horn.h"

namespace {

class HornTest : public ViewFixture {
 protected:
  static QVHORNINFO playerHorn(const std::string& text, int kind = QVHORNINFO::kPlayer) {
    QVHORNINFO horn;
    horn.type = kind;
    QVHORNCOMMONINFO sender;
    sender.nick = "小明";
    horn.users = {sender};
    horn.content = text;
    return horn;
  }
  // The event carries a pointer to this function's own copy, which is gone on return, so a
  // listener has to copy whatever it keeps.
  static void arrive(QVHORNINFO horn) { EventWrapper::dispatchEvent("NTF_NEW_HORN", &horn); }
};

TEST_F(HornTest, QueuedHornsAreShownNewestFirstEachAfterTheLastStripEnds) {
  HornPopLayer* host = show(HornPopLayer::create(640, 600, 4, {6, 2, 3}, true, 620));
  arrive(playerHorn("第一条"));
  arrive(playerHorn("第二条"));
  arrive(playerHorn("第三条"));
  // The first horn goes straight on show, so only two of the three wait.
  EXPECT_EQ(host->queued(), 2U);
  // Another host's end changes nothing here.
  EventWrapper::dispatchEvent("HORNPOP_DISPLAY_END", 5);
  EXPECT_EQ(host->queued(), 2U);
  // The number is the host's id given to `create`. The end of its strip brings up the newest
  // waiting horn, the third, and leaves the second queued.
  EventWrapper::dispatchEvent("HORNPOP_DISPLAY_END", 4);
  EXPECT_EQ(host->queued(), 1U);
  wait(0.5F);
  EXPECT_TRUE(shows("第三条"));
}

TEST_F(HornTest, SkippedKindsAndTheShieldKeepHornsFromTheQueue) {
  HornPopLayer* host = show(HornPopLayer::create(640, 600, 4, {6, 2, 3}, true, 620));
  // This horn occupies the strip. Without it a horn that was let through would be shown at once,
  // and an empty queue would prove nothing.
  arrive(playerHorn("占着"));
  arrive(playerHorn("系统", QVHORNINFO::kSystem));
  EXPECT_EQ(host->queued(), 0U);
  app->localStorageModel->setHornShield(true);
  arrive(playerHorn("屏蔽了"));
  EXPECT_EQ(host->queued(), 0U);
}

TEST_F(HornTest, TheBadgeWidensForALargeCountAndShrinksBack) {
  Horn* button = show(Horn::create(false));
  button->setPosition(win::center());
  const float narrow = find("bg/bg_people_num.png")->size().width;
  app->propsDataModel->updatePropInfo(Horn::PropId, 1000000);
  button->updateData();
  EXPECT_GT(find("bg/bg_people_num.png")->size().width, narrow);
  app->propsDataModel->updatePropInfo(Horn::PropId, 5);
  button->updateData();
  // The width must come back exactly, so a badge that only ever grows would fail here.
  EXPECT_EQ(find("bg/bg_people_num.png")->size().width, narrow);
}

TEST_F(HornTest, SendingNeedsAHornAndSomeText) {
  // A dialog of its own: the hall's lives for the whole run, and keeps what an earlier opening left in its box.
  HornClassifiedLayer* dialog = show(build<HornClassifiedLayer>());
  tap("发 送");  // Disabled while there is nothing to send.
  EXPECT_FALSE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  // Two spaces are enough to enable the button, and the press then opens the shop for want of a
  // horn.
  dialog->setPresetText("  ");
  tap("发 送");
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  app->propsDataModel->updatePropInfo(Horn::PropId, 3);
  dialog->setPresetText("你好");
  tap("发 送");
  // With a horn and a text the press gets as far as sending; the failure message is the proof of
  // that.
  EXPECT_TRUE(shows("发送失败，请稍候再试！"));
  dialog->removeFromParent();
}

TEST_F(HornTest, APriceChangeShowsTheTableFirstAndTheNextPressSends) {
  // Each cost is a first horn, a last horn and a price, with -1 for no upper end. Three are used
  // today, so the next is the fourth and falls in the step from 4 to 6 at 2 horns, which the five
  // set below cover.
  QVPROPCOSTCONFIG config{
      .propid = Horn::PropId, .costs = {{1, 3, 1}, {4, 6, 2}, {7, -1, 3}}, .usednum = 3, .isvalid = true};
  app->propsDataModel->setPropCostConfig({config});
  app->propsDataModel->updatePropCostTip(Horn::PropId, true);
  app->propsDataModel->updatePropInfo(Horn::PropId, 5);
  HornClassifiedLayer* dialog = HornClassifiedLayer::getInstance();
  // The instance is shared and may still hang in another parent, so it is detached before it is
  // shown.
  dialog->removeFromParent();
  show(dialog);
  dialog->setPresetText("你好");
  tap("发 送");
  EXPECT_TRUE(shows("喇叭消耗数量按当日已发次数计算"));
  shot("horn_cost_table");
  EXPECT_TRUE(sees("1-3"));
  EXPECT_TRUE(sees("4-6"));
  EXPECT_TRUE(sees("≥7"));
  EXPECT_FALSE(sees("发送失败，请稍候再试！"));
  // A tap in the corner closes the table only; it takes another press of the button to send.
  tap(engine::Vec2{5, 5});
  EXPECT_FALSE(sees("喇叭消耗数量按当日已发次数计算"));
  tap("发 送");
  EXPECT_TRUE(shows("发送失败，请稍候再试！"));
  dialog->removeFromParent();
}

TEST_F(HornTest, WithoutFreeTextOnlyTheReadyMadeHornsAreOffered) {
  // Set before the dialog is built, which then leaves out both the text box and the send button.
  settings::set("custom_chat_level", "1");
  HornClassifiedLayer* dialog = show(build<HornClassifiedLayer>());
  shot("horn_without_free_text");
  EXPECT_FALSE(sees("请输入全服广播信息…"));
  EXPECT_FALSE(sees("发 送"));
  tap("guesscards/btn_help.png");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_COMMON_DIALOG"));
  // Without a horn, a ready-made one opens the shop.
  tap("分享红包口令");
  // The choice is announced even though there is no horn to pay for it, and the shop follows.
  EXPECT_EQ(recorder.last("NTF_SEND_HORN_TEXT").asInt(), HornLayer::RedBagPassword);
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  dialog->removeFromParent();
}

TEST_F(HornTest, TheCardOfATappedSenderDimsTheDialogUntilItCloses) {
  HornClassifiedLayer* dialog = show(build<HornClassifiedLayer>());
  EXPECT_FALSE(sees("bg/bg_horn_shield.png"));
  EventWrapper::dispatchEvent("NTF_SHOW_PLAYER_SHIELD");
  wait(0.3F);
  EXPECT_TRUE(sees("bg/bg_horn_shield.png"));
  EventWrapper::dispatchEvent("NTF_HIDE_PLAYER_SHIELD");
  EXPECT_FALSE(sees("bg/bg_horn_shield.png"));
  // Leaving the scene takes the dimming away too.
  EventWrapper::dispatchEvent("NTF_SHOW_PLAYER_SHIELD");
  dialog->removeFromParent();
  // The same dialog is shown again, so any dimming left from before would be visible.
  show(dialog);
  EXPECT_FALSE(sees("bg/bg_horn_shield.png"));
  dialog->onTip("喇叭已送达");
  wait(0.5F);
  EXPECT_TRUE(shows("喇叭已送达"));
  // The tip is there after 0.5 seconds and must be gone after 2.6.
  wait(2.1F);
  EXPECT_FALSE(sees("喇叭已送达"));
  dialog->removeFromParent();
}

// The dialog on a connection that allows horns.
class HornSendTest : public ConnectionFixture {
 protected:
  HornSendTest() {
    logIn();
    // Drops the frames of the login, so that later checks see only what the horn dialog sends.
    server.takeFrames();
    app->propsDataModel->updatePropInfo(Horn::PropId, 2);
  }
};

TEST_F(HornSendTest, AReadyMadeHornCostsOneHornWhateverThePriceTableSays) {
  // Each typed horn costs 3 from the first on, and the player has 2. The typed one therefore leads
  // to the shop, while the ready-made one, at a cost of one, is sent.
  QVPROPCOSTCONFIG config{.propid = Horn::PropId, .costs = {{1, -1, 3}}, .usednum = 0, .isvalid = true};
  app->propsDataModel->setPropCostConfig({config});
  app->propsDataModel->updatePropCostTip(Horn::PropId, false);
  HornClassifiedLayer* dialog = show(build<HornClassifiedLayer>());
  dialog->setPresetText("你好");
  tap("发 送");
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  EXPECT_EQ(app->hornModel->getLastInput(), "");
  tap("icon/icon_horn_down.png");
  wait(0.3F);
  EXPECT_TRUE(sees("icon/icon_horn_up.png"));
  shot("horn_quick_horns");
  tap("炫耀个人战绩");
  server.deliver();
  const REQUseHorn sent = server.expect<REQUseHorn>();
  EXPECT_EQ(sent.horn_type(), 18);
  EXPECT_EQ(sent.player_horn_type(), 3);
  // A ready-made horn is sent by its numbers alone, without any text.
  EXPECT_EQ(sent.horn_content(), "");
  wait(0.3F);
  EXPECT_TRUE(sees("icon/icon_horn_down.png"));
  dialog->removeFromParent();
}

TEST_F(HornSendTest, ATapOutsideTheDropDownClosesItAndSendsNothing) {
  HornClassifiedLayer* dialog = show(build<HornClassifiedLayer>());
  tap("icon/icon_horn_down.png");
  wait(0.3F);
  tap(engine::Vec2{win::width() / 2, win::height() - 150});
  wait(0.3F);
  EXPECT_FALSE(sees("炫耀个人战绩"));
  EXPECT_TRUE(sees("icon/icon_horn_down.png"));
  // Closing the drop-down without a choice still dispatches the event, with -65535 in place of a
  // horn's number.
  EXPECT_EQ(recorder.last("NTF_SEND_HORN_TEXT").asInt(), -65535);
  server.deliver();
  EXPECT_TRUE(server.takeFrames().empty());
  dialog->removeFromParent();
}

TEST_F(HornTest, ATableTakesTheInGameDialogFromWhereverItWas) {
  Node* first = show(group());
  Node* second = show(group());
  first->addChild(screens::takeTableHorn());
  EXPECT_TRUE(screens::isTableHornShown());
  // `takeTableHorn()` hands out one shared dialog and detaches it from its last parent, so it can
  // be added elsewhere at once.
  second->addChild(screens::takeTableHorn());
  EXPECT_TRUE(first->children().empty());
  screens::setHornPresetText("一起来玩");
  EXPECT_TRUE(sees("一起来玩"));
  screens::setHornPresetText("");
  EXPECT_FALSE(sees("一起来玩"));
  tap("button/btn_x.png");
  EXPECT_TRUE(recorder.saw("HORN_CLOSE"));
  // Taken but not added anywhere, the dialog counts as not shown.
  screens::takeTableHorn();
  EXPECT_FALSE(screens::isTableHornShown());
}

TEST_F(HornTest, TheLastStepOfThePriceTableIsOpenEnded) {
  EXPECT_EQ(HornConfigLayer::rangeText({1, 3, 1}, false), "1-3");
  // The flag marks the last step, and its upper bound of 6 is then ignored.
  EXPECT_EQ(HornConfigLayer::rangeText({4, 6, 2}, true), "≥4");
}

}  // namespace

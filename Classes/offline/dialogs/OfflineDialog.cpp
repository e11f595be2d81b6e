/*
 * Builds the offline confirmation boxes on one shared frame, laid out from the centre of the box.
 * A subclass runs the base init first, since the title created there is the anchor for the text
 * placed after it. The deck-switch and give-up boxes ask for their action by event and close when
 * the answering event arrives, not on the confirming click. Those listeners are added on entry.
 * The login and coin boxes share one way back to the hall.
 */
#include "offline/dialogs/OfflineDialog.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Profile.h"
#include "models/offline/OfflineModel.h"
#include "models/session/RemoteModel.h"
#include "offline/OfflineVariants.h"
#include "records/HallStart.h"
#include "records/Share.h"
#include "util/CWorkQueue.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size BoxSize{750, 480};
// Measured from the centre: half the height of 480 is 240, so the buttons sit 90 above the lower
// edge, at -150.
constexpr float ButtonY = 90 - 240;
constexpr float TextGap = 110;  // From the title to the first line.
constexpr int DeclineSwitch = 1;

}  // namespace

bool OfflineDialog::init() {
  if (!OfflinePopup::init()) return false;
  initBox(BoxSize);
  title = add(container, label("提示", 36)).color(palette::Mint);
  title->setPosition({0, BoxSize.height / 2 - 50 - title->height() / 2});
  add(container, nineSlice("icon/set/line.png", {600, 8})).at(0, title->y() - title->height() + 5);
  message = add(container, label("", 28)).at(0, title->y() - TextGap).wrap(600, Align::Center);
  addCloseButton({BoxSize.width / 2 - 15, BoxSize.height / 2 - 15});
  return true;
}

void OfflineDialog::onEnter() {
  OfflinePopup::onEnter();
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, Shade.a, 0);
  // Without cascading the texts and buttons would not fade with the container. It is set on entry
  // because subclasses add theirs after the base init.
  EffectUtil::setEnableRecursiveCascading(container, true);
  EffectUtil::doFadeInAndMoveAction(container, 0.3f, 255, 20);
}

float OfflineDialog::textTop() const { return title->y() - TextGap; }

void OfflineDialog::setTexts(const std::string& heading, const std::string& first, const std::string& second) {
  title->setText(heading);
  // The message starts at the same height as the first fixed line, so it is emptied here.
  message->setText("");
  add(container, label(first, 30)).at(0, textTop());
  if (!second.empty()) add(container, label(second, 30)).at(0, textTop() - 60);
}

void OfflineDialog::addTitleShapes() {
  add(container, sprite("bg/bg_shape_right.png")).at(BoxSize.width / 2 - 180, title->y());
  add(container, sprite("bg/bg_shape_left.png")).at(180 - BoxSize.width / 2, title->y());
}

void OfflineDialog::addButtons(const std::vector<Button>& buttons) {
  // Two buttons land at -150 and 150; a third would land at 450, beyond the box's half width of
  // 375.
  float x = buttons.size() > 1 ? -150 : 0;
  for (const auto& [text, style, callback, width] : buttons) {
    add(container, LabelButton::create(style, text, width, callback)).at(x, ButtonY);
    x += 300;
  }
}

MenuCallback OfflineDialog::clicked(std::function<void()> action) {
  return [action = std::move(action)] {
    playClick();
    action();
  };
}

// Logging in and coins

void OfflineLoginDialog::goToHall(Ref* owner, int tip, bool animate, bool login) {
  screens::openHall(HallPage::Main, tip, animate);
  if (!login) return;
  app->workQueue->PushItem(owner, [] {
    screens::showWaiting();
    EventWrapper::dispatchEvent("EVT_AUTO_LOGIN");
  });
}

bool OfflineLoginDialog::init() {
  if (!OfflineDialog::init()) return false;
  setTexts("登录", "购买道具需要沐禾币，登录账号后就可", "以购买啦，快去大厅登录吧！");
  addTitleShapes();
  addButtons({{"返回大厅登录", LabelButtonStyle::Green, clicked([this] { goToHall(this, -1, false, true); }), 400}});
  return true;
}

bool OfflineLackCoinDialog::init() {
  if (!OfflineDialog::init()) return false;
  setTexts("沐禾币不足", "土豪你沐禾币不够了不能兑换这个道具", "快去商城【沐禾币】页面购买");
  addTitleShapes();
  addButtons({{"暂不", LabelButtonStyle::Blue, clicked([this] { close(); })},
              {"买买买", LabelButtonStyle::Green, clicked([this] {
                 // Checked at the click, not when the box opens: a connected player goes to the
                 // coin shop, a disconnected one to the hall with a login started.
                 const bool online = app->remoteModel->isOnline();
                 OfflineLoginDialog::goToHall(this, online ? HallTip::CoinShop : HallTip::None, true, !online);
               })}});
  return true;
}

// The deck switch

bool OfflineDeckSwitchDialog::init() {
  if (!OfflineDialog::init()) return false;
  title->setText("提示");
  showCount();
  addButtons({{"不换", LabelButtonStyle::Blue, clicked([this] { decline(); })},
              {"换牌", LabelButtonStyle::Green,
               clicked([] { dispatchEvent("EVT_OFFLINE_PROP_USE", offlineprop::DeckSwitch); })}});
  return true;
}

void OfflineDeckSwitchDialog::showCount() {
  const int count = OfflineModel::getInstance()->getProp(offlineprop::DeckSwitch).count;
  message->setText(str_format("您还有%d个换好牌道具，本次要换好牌吗？", count));
}

void OfflineDeckSwitchDialog::onEnter() {
  OfflineDialog::onEnter();
  addEventListener("NTF_OFFLINE_PROP_UPDATE", [this] { showCount(); });
  listenForTheSwitch();
}

void OfflineDeckSwitchDialog::listenForTheSwitch() {
  // The confirming buttons leave their boxes open, so one SWITCH_DECK closes the offer and the
  // confirmation together when both are up.
  addEventListener("SWITCH_DECK", [this] { removeFromParent(); });
  addEventListener("CLEAR_OFFLINE_PROP_BUTTON", [this] { removeFromParent(); });
}

// Closing counts as declining; a plain close would leave SELECT_DECK_SWITCH unsent.
void OfflineDeckSwitchDialog::close() { decline(); }

void OfflineDeckSwitchDialog::decline() {
  dispatchEvent("SELECT_DECK_SWITCH", DeclineSwitch);
  removeFromParent();
}

bool OfflineDeckSwitchUseDialog::init() {
  if (!OfflineDialog::init()) return false;
  setTexts("换牌", "您将使用1个换好牌道具来获得较好", "的牌型，确认使用？");
  addButtons({{"取消", LabelButtonStyle::Blue, clicked([this] { decline(); })},
              {"确定", LabelButtonStyle::Green, clicked([] { dispatchEvent("SWITCH_DECK"); })}});
  return true;
}

void OfflineDeckSwitchUseDialog::onEnter() {
  // Goes past OfflineDeckSwitchDialog to the base: the parent's NTF_OFFLINE_PROP_UPDATE listener
  // would write the count into the emptied message, over the two lines of text.
  OfflineDialog::onEnter();
  listenForTheSwitch();
}

// Giving up

bool OfflineDropDialog::init() {
  if (!OfflineDialog::init()) return false;
  const bool sharing = profile::isShareEnabled();
  const std::string question = sharing ? "分享不扣经验，是否新开牌局？" : "您要认输吗？";
  message->setText("新开牌局将失去使用“进贡卡”道具机会，上局游戏判负并扣除30经验，" + question);
  message->setLineSpacing(10);
  // Text and line spacing settle the height, so the place is set last. The centre drops by half
  // the height to keep the top edge 110 under the title: a height of 120 puts the centre 170 below
  // it.
  message->setY(title->y() - TextGap - message->height() / 2);
  const std::string suffix = offline::variantSuffix(OfflineModel::getInstance()->getPlayType());
  addButtons({{"扣经验", LabelButtonStyle::Blue, clicked([suffix] {
                 PlatformFunction::reportClickEvent("单机场-新开一局-扣经验" + suffix);
                 dispatchEvent("EVT_OFFLINE_DROP");
               })},
              {sharing ? "分享" : "取消", LabelButtonStyle::Green, clicked([this, sharing, suffix] {
                 PlatformFunction::reportClickEvent("单机场-新开一局-分享" + suffix);
                 if (!sharing) return close();
                 // The record is a local, so a listener may use the pointer only until
                 // dispatchEvent returns. Its finishevent names the free way out, apart from the
                 // EVT_OFFLINE_DROP that the other button sends.
                 QVSHARECONF share;
                 share.shareid = 6;
                 share.action = "dailyshare";
                 share.finishevent = "EVT_OFFLINE_DROP_FREE";
                 dispatchEvent("EVT_SHARE_INFO", &share);
               })}});
  return true;
}

void OfflineDropDialog::onEnter() {
  OfflineDialog::onEnter();
  addEventListener("NTF_OFFLINE_DROP", [this] { removeFromParent(); });
}

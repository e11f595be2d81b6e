/*
 * Asks whether to quit and sets one offer against it. The offer is chosen while the dialog is
 * constructed, so initView() already finds it in `offer_` and lays out either its panel or a plain
 * question. The green button runs the offer's action, if it has one, and closes the dialog. An
 * offer with seconds left also starts a timer that counts down in `offer_` and rewrites the title.
 */
#include "ui/dialogs/leaving/ExitConfirmDialog.h"

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "models/games/AttachedGameModel.h"
#include "models/games/DozezModel.h"
#include "models/rewards/SignModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "ui/dialogs/leaving/NearestTask.h"

using enum LabelButtonStyle;

namespace {

constexpr int FirstDozezBoard = 1;
// The limit itself is excluded: 299 seconds left still make an offer, 300 do not.
constexpr int LongestCountdown = 300;
constexpr int FishingGame = 3;

void askToLogIn() { EventWrapper::dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0); }
void goSignIn() { EventWrapper::dispatchEvent("EVT_GET_SIGNINFO", 0); }
void goToDozez() { EventWrapper::dispatchEvent("EVT_DOZEZ_CONFIG", 1); }

void goOffline() {
  if (!app->remoteModel->isOnline() && !profile::isWeakNetworkEnabled()) return askToLogIn();
}

void goFishing() {
  if (!app->remoteModel->isOnline()) return askToLogIn();
  EventWrapper::dispatchEvent("EVT_ATTACHED_GAME_CONFIG", 1);
}

// Unset unless Dozez can be lit now or soon.
int secondsToDozez() {
  // The time left was true when the model was last updated, so the seconds since then come off:
  // 120 left at an update 50 seconds ago gives 70, and one 200 seconds ago gives 0, which means
  // now.
  const int timeLeft = app->dozezModel->getDozezInfo(FirstDozezBoard).timeleft;
  if (!profile::isBetEnabled() || timeLeft < 0) return Unset;
  const int64_t elapsed = engine::clock::nowSeconds() - static_cast<int64_t>(app->dozezModel->getUpdateTime());
  const int64_t left = std::max<int64_t>(0, timeLeft - elapsed);
  return left < LongestCountdown ? static_cast<int>(left) : Unset;
}

}  // namespace

ExitConfirmDialog::Offer ExitConfirmDialog::chooseOffer() {
  const bool online = app->remoteModel->isOnline();
  const Offer offline{"单机场", "icon/icon_offline.png", "来虐机器人吧", "去单机", goOffline};
  // The empty offer keeps its default button text and has no action, so the green button then
  // merely closes the dialog.
  if (!app->localStorageModel->getCheckPolicy() || (!online && !profile::isWeakNetworkEnabled())) return {};
  if (!online) return offline;

  // From here on the player is online, and the first case that holds wins, so the order of these
  // checks is the order of preference.
  if (!app->signModel->hasSigned()) {
    return {"签到领豆", "icon/getmoney/icon_getmoney_sign.png", "今日还没有签到，快去吧", "去签到", goSignIn};
  }
  // The task comes with at least one reward, so front() exists. There is no action to run: staying
  // is all that the offer asks for.
  if (const auto task = nearestRewardedTask()) {
    const TASKREWARD& reward = task->rewards.front();
    return {str_format("%s（%d/%d）", task->desc.c_str(), task->num, task->total),
            str_format("task/icons/type_%d.png", task->type),
            str_format("×%d", reward.num),
            "再玩会",
            nullptr,
            reward.propid};
  }
  if (const int seconds = secondsToDozez(); seconds != Unset) {
    return {"彩果乐", "dozez/btn_dozez.png", "来试试运气吧", "去点亮", goToDozez, Unset, seconds};
  }
  if (app->attachedGameModel->getLastPlayedGameId() == FishingGame) {
    return {"捕鱼大战", "icon/icon_fish.png", "经典刺激好玩", "去捕鱼", goFishing};
  }
  // The fallback when nothing above applies, so an online player who has agreed to the policy
  // always gets some offer.
  return offline;
}

void ExitConfirmDialog::initView() {
  const bool hasOffer = !offer_.title.empty();
  initFrame({700, 480});
  // The heading's line is drawn only without an offer; the offer's panel reaches up to -70 + 210 =
  // 140, just under the heading.
  initHeading({.y = 180, .line = !hasOffer});
  if (hasOffer) {
    initOffer();
  } else {
    add(box, label("你现在要退出游戏吗？", 32)).at(0, 10);
  }

  const auto quit = [] {
    playClick();
    engine::stage().quit();
  };
  // The action runs before the removal, because it is read from the dialog's own `offer_`.
  const auto stay = [this] {
    playClick();
    if (offer_.accept) offer_.accept();
    removeFromParent();
  };
  addButton("现在退出", Blue, {-150, -150}, quit, 250);
  addButton(offer_.button, Green, {150, -150}, stay, 250);
  initMenu();
  initKey();
}

void ExitConfirmDialog::initOffer() {
  Node* panel = add(box, nineSlice("bg/bg_gray.png", {600, 210})).anchor(anchors::Bottom).at(0, -70);
  add(panel, sprite(offer_.icon)).at(126, 105).scale(1.3f);
  offerLabel_ = add(panel, label(offer_.title, 36)).anchor(anchors::BottomLeft).at(250, 114).color(palette::Figure);

  float textX = 250;
  // A reward in beans gets a small bean before its amount, and the text moves to 5 beyond the
  // bean's right edge. Without the picture it stays at 250.
  if (offer_.rewardPropId == prop::Beans) {
    Node* bean = add(panel, sprite("icon/icon_bean_small.png")).anchor(anchors::Left).at(textX, 77).scale(0.65f);
    if (bean) textX = bean->bounds().right() + 5;
  }
  add(panel, label(offer_.text, 26))
      .anchor(anchors::Left)
      .at(textX, 77)
      .color(offer_.rewardPropId > 0 ? palette::Figure : colors::White);

  // Zero means that it can be lit now, so the title says so and no timer is needed.
  if (offer_.countdown == 0) offerLabel_->setText(offer_.title + "（可点亮）");
  if (offer_.countdown > 0) {
    showCountdown();
    const auto tick = [this](float) {
      --offer_.countdown;
      showCountdown();
    };
    // Ticks once a second. The number of repeats is taken from the countdown before the first tick
    // lowers it.
    schedule("countdown", 1, tick, offer_.countdown);
  }
}

// Needs `offerLabel_`, which initOffer() sets first. 75 seconds show as 75 / 60 and 75 % 60, that
// is 01:15.
void ExitConfirmDialog::showCountdown() {
  offerLabel_->setText(
      str_format("%s（%02d:%02d）", offer_.title.c_str(), offer_.countdown / 60, offer_.countdown % 60));
}

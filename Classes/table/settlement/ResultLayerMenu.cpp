// The settlement's buttons, its count-down, its one-line tip and the events that follow a close.

#include "app/Application.h"
#include "config/Profile.h"
#include "models/games/MammonModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/RoomType.h"
#include "records/Shop.h"
#include "table/settlement/ResultLayer.h"

#include "app/Screens.h"
#include "table/settlement/ResultShareLayer.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/MammonResultEntry.h"

namespace {

constexpr float ButtonWidth = 285;
constexpr int YearMemberType = 1;
constexpr int BuyAtSettlement = 4;
// The capped wins that offer a top-up.
constexpr int TopUpKinds[] = {2, 3};
constexpr Color TipColor{188, 0, 0};

// A draw counts with the losses here, so initMenu offers no share button after one.
bool isLoss(int kind) { return kind == TeamResult::Lost || kind == TeamResult::Draw || kind == TeamResult::LostToTop3; }

}  // namespace

// A spectator's menu is complete after the first branch, which returns before confirmButton_ and
// shareButton_ are assigned. initMammon has to run before this method, because isMammonShown is
// false while mammon_ is null and the buttons would then not make room for the entry.
void ResultLayer::initMenu() {
  Menu* menu = add(panel_, menuAtOrigin()).z(2);
  // The layout widens evenly on both sides, so centred things move by half of extraWidth_. With
  // 100 extra, the middle is 515 and the pair stands at 335 and 695, still 180 to either side of
  // it.
  const float middle = 465 + extraWidth_ / 2;
  // The click handler outlives this call, so it copies `code`; the outer lambda may capture by
  // reference because it is used only here.
  auto button = [&](LabelButtonStyle look, const char* text, int code, float x, float y) {
    return add(menu, LabelButton::create(look, text, ButtonWidth, [this, code] { onMenuHandler(code); }))
        .at(x, y)
        .get();
  };
  if (spectating_) {
    MenuItem* keep = button(LabelButtonStyle::Blue, "继续观战", KeepWatching, 285 + extraWidth_ / 2, 85);
    MenuItem* join = button(LabelButtonStyle::Green, "加入游戏", JoinGame, 645 + extraWidth_ / 2, 85);
    MenuItem* leave = button(LabelButtonStyle::Blue, "离开观战", LeaveWatching, middle, 85);
    // Either the pair or the single centred button shows, never both: a score-only table offers a
    // spectator nothing but leaving.
    keep->setVisible(!scoreOnly_);
    join->setVisible(!scoreOnly_);
    leave->setVisible(scoreOnly_);
    return;
  }
  const float y = scoreOnly_ ? 85 : 45;
  confirmButton_ = button(LabelButtonStyle::Blue, "确 定", Confirm, 285 + extraWidth_ / 2, y);
  shareButton_ = button(scoreOnly_ ? LabelButtonStyle::Blue : LabelButtonStyle::Green, "炫耀一下", Share,
                        645 + extraWidth_ / 2, y);
  // This test comes first, so a loss at a score-only table still keeps its confirm button; the
  // next branch hides that button and leaves sharing alone in the middle.
  if (isLoss(result_->getRltTypeA()) || !profile::isShareEnabled()) {
    shareButton_->setVisible(false);
    confirmButton_->setPosition({middle, y});
  } else if (scoreOnly_) {
    confirmButton_->setVisible(false);
    shareButton_->setPosition({middle, y});
  } else if (isMammonShown()) {
    // Both buttons move left to free the right side for the entry that initMammon places there. At
    // 325 apart, buttons 285 wide keep a gap of 40.
    confirmButton_->setPosition({175 + extraWidth_ / 2, y});
    shareButton_->setPosition({500 + extraWidth_ / 2, y});
  }
}

void ResultLayer::initResultAllMenu() {
  auto look = [](bool pressed) {
    Node* node = sprite("button/btn_bg_green.png");
    if (!node) return node;
    add(node, sprite("button/btn_result_all.png")).centered();
    // The tint has to cascade, since the caption is a child of the green picture.
    if (pressed) place(node).cascading().color(palette::Pressed);
    return node;
  };
  auto* item = menuItem(look(false), look(true), [this] { onMenuHandler(ResultAll); });
  add(panel_, menuAtOrigin({item})).z(2);
  place(item).at(835, 90).visible(scoreOnly_ && !spectating_);
}

// Sharing, watching on and joining return from the switch. Confirm, ResultAll and LeaveWatching go
// on to the common close: hide the layer, announce what comes next, then send the start tip and
// the events tied to one code.
void ResultLayer::onMenuHandler(int code) {
  playClick();
  switch (code) {
    case Share:
      // The poster must be on the scene before the screenshot is asked for. The event named in the
      // next call is the one on which the poster removes itself, and the settlement stays visible
      // underneath.
      showOnScene(ResultShareLayer::create(result_, details_), 100);
      return screens::showScreenshotShare({0, 2, 4}, "", "NTF_CLOSE_RLT_SHARE", true);
    case KeepWatching:
      setVisible(false);
      dispatchEvent("SHOW_RESULT_MENU");
      return;
    case JoinGame:
      // The flag is set before the event, so that its listeners already find it.
      app->privyModel->setInWatch(true);
      dispatchEvent("NTF_WATCH_GAME_BACK");
      return;
    default: break;
  }
  // The timer set by onMammonDeposit repeats, so it is stopped here. Otherwise it would run this
  // close again, whether the player confirmed by hand first or the timer itself called.
  if (code == Confirm) unschedule(&ResultLayer::delayRemove);
  setVisible(false);
  if (code == ResultAll) {
    showResultAllLayer();
  } else {
    dispatchEvent("SHOW_RESULT_MENU");
  }
  showGameStartTip();
  if (code == LeaveWatching) dispatchEvent("NTF_WATCH_GAME_BACK");
  // Only the final result of a score-only table sends this; after an interim one the series goes
  // on.
  if (code == Confirm && scoreOnly_ && result_->getResultType() != ResultVO::Type::Interim) {
    dispatchEvent("NTF_PRIVYCARD_RESULT_CLOSE");
  }
}

void ResultLayer::showResultAllLayer() {
  dispatchEvent("NTF_UPDATE_RESULT_ALL",
                ValueMap{{"lastgame", result_->getResultType() != ResultVO::Type::Interim}, {"counttime", countDown_}});
}

// The tip is used up once per pending flag. The flag is cleared before the spectator check, so a
// spectator spends it without seeing a tip.
void ResultLayer::showGameStartTip() {
  if (!seriesRunning_ || !startTipPending_) return;
  startTipPending_ = false;
  if (spectating_) return;
  dispatchEvent("SHOW_GAME_START",
                ValueMap{{"first", "别离开，游戏马上开始"},
                         {"second", scoreOnly_ ? "（离开会遭联邦画圈圈哦）" : "（离开会按逃跑处理扣大量豆）"}});
}

void ResultLayer::onMenuMember() {
  playClick();
  const ShopModel& shop = *app->shopModel;
  BuyRequest request;
  request.item =
      app->memberModel->getMyMemberType() == YearMemberType ? shop.getShopVipYearInfo() : shop.getShopVipMonthInfo();
  // The event below carries a pointer to this local request, valid only until the method returns.
  request.position = BuyAtSettlement;
  request.costType = ShopModel::getDefaultBuyType(request.item);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

// Starts or restarts the count. The old timer is dropped first, so a second call cannot make it
// tick twice a second, and a count of zero or less leaves no timer.
void ResultLayer::countDown() {
  countDown_ = std::max(countDown_, 0);
  unschedule(&ResultLayer::delayCountDown);
  countDownLabel_->setVisible(false);
  if (countDown_ < 1) return;
  countDownLabel_->setVisible(true);
  countDownDigits_->setVisible(true);
  countDownDigits_->setText(str_format("%d", countDown_));
  if (spectating_) {
    countDownLabel_->setText("连打还未结束，下局即将开始\n观战状态可以随时退出房间");
  } else if (scoreOnly_) {
    countDownLabel_->setText("连打还未结束，请不要离开\n离开会遭联邦画圈圈哦");
  } else {
    countDownLabel_->setText("连打还未结束，请不要离开\n离开会按逃跑处理扣大量豆");
  }
  schedule(&ResultLayer::delayCountDown, 1);
}

// From 3, the ticks give 2, 1 and 0; the tick that reaches 0 also hides both labels, so a zero
// never stays on screen.
void ResultLayer::delayCountDown() {
  --countDown_;
  countDownDigits_->setText(str_format("%d", countDown_));
  if (countDown_ < 1) {
    unschedule(&ResultLayer::delayCountDown);
    countDownLabel_->setVisible(false);
    countDownDigits_->setVisible(false);
  }
}

void ResultLayer::showTip() {
  std::string text;
  const int kind = result_->getRltTypeA();
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  if ((kind == TeamResult::WonTop3 || kind == TeamResult::LostToTop3) && online_) {
    // In a room whose type is not 0, the tip about skipped tribute makes sense only when tribute
    // is played.
    if (room.roomtype != 0 && !room.tribute) return;
    if (!result_->getTop3Tribute()) {
      text = scoreOnly_ ? "圈三户成绩双倍计算，下局重新发牌免进贡" : "圈三户豆和分双倍计算，下局重新发牌免进贡";
    }
  }
  // The end of a series outranks the tribute tip: each branch below assigns `text` anew. A reason
  // that getReasonText has no words for gives an empty text and so falls through to the plain
  // ending lines.
  const int rounds = result_->getRoundTotal();
  if (rounds > 0 && !result_->getReason().empty()) {
    text = getReasonText();
    if (!text.empty()) {
      text += str_format("，重新开始连打%d局", rounds);
    } else if (online_) {
      text = "连打局已结束，您可以安全换桌或继续开始";
    } else {
      text = str_format("本轮进贡%d局已结束，下局开始新的一轮。", rounds);
    }
  }
  if (text.empty()) return;
  Sprite* tip = add(panel_, sprite("bg/bg_tip_gold.png")).at(465, 400).z(5).cascading().opacity(0);
  if (!tip) return;
  add(tip, label(text, 36)).centered().textColor(TipColor);
  // The tip lives 4.5 seconds: 0.5 to appear, 1 to slide down by 100, 2 at rest and 1 to fade,
  // after which it removes itself.
  tip->runAction(
      act::sequence(act::fadeIn(0.5f), act::moveTo(1, {465, 300}), act::delay(2), act::fadeOut(1), act::removeSelf()));
}

// The first reason brings the full phrase and later ones only a short addition, in list order:
// Escaped then Broke gives "有玩家逃跑、破产".
std::string ResultLayer::getReasonText() const {
  std::string text;
  for (ResultVO::Reason reason : result_->getReason()) {
    if (reason == ResultVO::Reason::Escaped) text += text.empty() ? "有玩家逃跑" : "、逃跑";
    if (reason == ResultVO::Reason::Broke) text += text.empty() ? "有玩家破产" : "、破产";
  }
  return text;
}

void ResultLayer::popRechargeWindow(const ResultVO::Ranks& ranks) {
  const uint64_t me = app->userModel->getMyUserId();
  for (const auto& rank : ranks) {
    // Ranks know seats, not users, so each seat is turned into a user id to find mine; the search
    // ends at my rank whether or not it qualifies.
    if (app->userModel->getRealUserId(rank->getSeatID()) != me) continue;
    if (std::ranges::find(TopUpKinds, rank->getEnough()) != std::end(TopUpKinds)) {
      // The event has no payload, so the figures must be in the model before it is sent.
      app->gameModel->setWinLessResult(rank->getScoreTotal(), static_cast<int>(rank->getDeserveMoney()),
                                       rank->getEnough());
      dispatchEvent("EVT_CHECK_WINLESS");
    }
    return;
  }
}

// On every result, hidden; it shows only for a win that may be deposited.
void ResultLayer::initMammon() {
  const auto& ranks = result_->getResultRanks();
  const int win = ranks.empty() ? 0 : static_cast<int>(ranks.front()->getScoreTotal());
  mammon_ = screens::createMammonResult(win, this);
  if (!mammon_) return;
  mammonNode_ = add(panel_, mammon_->entryNode())
                    .anchor(anchors::Right)
                    .at(890 + extraWidth_, scoreOnly_ ? 95 : 55)
                    .z(2)
                    .hidden();
}

// The order matters: the check for an empty list guards the front() that follows it.
bool ResultLayer::isMammonShown() const {
  const auto& ranks = result_->getResultRanks();
  return mammon_ && result_->getResultType() != ResultVO::Type::Interim && !ranks.empty() &&
         ranks.front()->getScoreTotal() > 0 && profile::isBetEnabled() && online_ &&
         !app->mammonModel->getConfigs().empty() && app->roomModel->getCurrentRoomInfo().roomtype != kPrivyRoomType;
}

void ResultLayer::updateMammon() {
  const std::vector<QVMAMMONCONFIG> tiers = app->mammonModel->getConfigs();
  // The view shows the first tier only, and keeps its earlier figures while no tiers are loaded.
  if (mammon_ && !tiers.empty()) mammon_->updateView(tiers.front().depositmoney, tiers.front().cost);
}

void ResultLayer::onMammonDeposit() {
  updateMammon();
  // The entry is switched off for the half second until the close, so it can't be used again
  // meanwhile.
  if (mammon_) mammon_->setEnable(false);
  schedule(&ResultLayer::delayRemove, 0.5f);
}

void ResultLayer::delayRemove() { onMenuHandler(Confirm); }

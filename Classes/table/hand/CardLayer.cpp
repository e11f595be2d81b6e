/*
 * Keeps the local player's hand in step with the table's events and runs the take-over and speed
 * controls around it. listenToTable binds the events on entry and onExit drops them again. Card
 * ids arrive in showDeck, stay in handIds_, and are drawn at once or, while dealing_ is set, held
 * back until onDealFinish. The visibility of cancelTakeOverMenu_ doubles as the record that the
 * seat is taken over: graying and the warning are worked out from it.
 */
#include "table/hand/CardLayer.h"

#include "Net/Socket/Services/GameService.h"
#include "app/Application.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "records/RoomType.h"
#include "records/Seat.h"
#include "table/prompts/Tip.h"
#include "table/prompts/TipLayer.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"

namespace {

constexpr float NormalSpeed = 1;
constexpr float FastSpeed = 0.25f;
constexpr int SpeedMenuZ = 1000;
constexpr const char* HandMusic = "music/bgm_game.mp3";

Vec2 aboveBottom(float y) { return {win::width() / 2, y * win::scaleY}; }

Node* pictureButton(const std::string& picture, float y, MenuCallback callback) {
  return place(LabelButton::createClickedGrayButton(picture, std::move(callback)))
      .at(aboveBottom(y))
      .scale(win::scaleFit);
}

// Outside a privy room the answer is yes. Inside one, both must hold: a privytype other than
// kCardPrivyType, and isEscape().
bool takeOverCostsBeans() {
  if (app->roomModel->getCurrentRoomInfo().roomtype != kPrivyRoomType) return true;
  return app->privyModel->getPlayConfig().privytype != kCardPrivyType && app->privyModel->isEscape();
}

}  // namespace

CardLayer::CardLayer() {
  // Every hand's start plays it: its file is looked up on disk now, not in the frame that starts the first.
  util::MusicUtil::LookUp(HandMusic);
  hand_ = add(this, DeckLayer::create());
  // The click sends a request and changes nothing here: menu, warning and gray stay until an event
  // such as SHOW_CANCEL_TAKE_OVER hides them.
  const auto cancelTakeOver = [] { dispatchEvent("EVT_CANCEL_TAKE_OVER"); };
  cancelTakeOverMenu_ = add(this, pictureButton("button/btn_cancel_take_over.png", 80, cancelTakeOver)).hidden();
  // In two lines, so that it keeps clear of the turn's clock at its left.
  constexpr float WarningWidth = 12 * 26;
  takeOverWarning_ = add(this, label("长时间托管将按逃跑处理，会被扣除大量游戏豆。", 26))
                         .wrap(WarningWidth, Align::Center)
                         .at(win::center() + win::point(0, -50))
                         .scale(win::scaleFit)
                         .hidden();
  addDeclareTip();
  // Must exist before makeTurnButtons, which adds the buttons to it as children.
  optionMenu_ = add(this, menuAtOrigin()).hidden();
  makeTurnButtons();
}

void CardLayer::addDeclareTip() {
  Tip* tip = add(this, Tip::create()).at(win::center() + win::point(0, 100)).scale(win::scaleFit);
  tip->setText("无开点牌，谨慎宣点", false);
  declareTip_ = tip;
}

void CardLayer::onEnter() {
  Layer::onEnter();
  listenToTable();
  listenToTurns();
}

void CardLayer::onExit() {
  // onEnter adds the listeners anew each time, so without this a second entry would leave two sets
  // of them.
  removeAllEventListeners();
  // Also drops a pending optionDelay, so no timer of a turn outlives the layer's time on stage.
  unscheduleAll();
  Layer::onExit();
}

void CardLayer::listenToTable() {
  addEventListener("SHOW_DECK", [this](Event* event) {
    if (event->hasPayload()) showDeck(event, false);
  });
  // Unlike SHOW_DECK this needs no payload: without one, the ids already kept are shown again, now
  // touchable.
  addEventListener("SHOW_TOUCH_DECK", [this](Event* event) { showDeck(event, true); });
  addEventListener("SHOW_REMAIN", [this] { showRemain(false); });
  addEventListener("SHOW_TOUCH_REMAIN", [this] { showRemain(true); });
  addEventListener("SHOW_CARD_MOVES", &CardLayer::onCardMoves);
  addEventListener("SHOW_DEAL_ANIM", [this] {
    setVisible(false);
    // From here until onDealFinish, showDeck stores the ids but draws nothing, except in a video
    // game.
    dealing_ = true;
  });
  addEventListener("SHOW_DEAL_ANIM_FINISH", &CardLayer::onDealFinish);
  addEventListener("SWITCH_DECK", &CardLayer::onDeckSwitch);
  addEventListener("SHOW_DECK_SWITCH", &CardLayer::onDeckSwitch);
  addEventListener("SHOW_TAKE_OVER", &CardLayer::showTakeOver);
  for (const char* warning : TipLayer::WarningEvents) {
    addEventListener(warning, &CardLayer::giveWayToWarning);
  }
  addEventListener("SHOW_CANCEL_TAKE_OVER", &CardLayer::hideTakeOver);
  addEventListener("SHOW_STATUS_RANK", &CardLayer::onRank);
  addEventListener("SHOW_START", &CardLayer::onStart);
  addEventListener("SHOW_GAME_RESULT", &CardLayer::onGameResult);
  addEventListener("NTF_OFFLINE_STARTOVER", &CardLayer::clear);
  // The seat bar shows what the player still holds at the hand's end, as the other seats do.
  addEventListener<PlayVO>("SHOW_REMAIN_CARDS", [this](const PlayVO& remain) {
    if (remain.getSeatID() == LocalSeat && !remain.getCardIDs().empty()) hand_->clearAll();
  });
  addEventListener("EVT_CHANGE_TABLE", [this] {
    // A hand in progress must not be wiped by a change of table.
    if (app->gameModel->isStarted()) return;
    hand_->clearAll();
    touchableAfterDeal_.reset();
  });
  for (const char* event : {"CLEAR_DECK", "EVT_GAME_READY", "EVT_AUTO_CHANGE_TABLE"}) {
    addEventListener(event, [this] {
      hand_->clearAll();
      // A hand waiting for the deal's end goes too, or onDealFinish would bring back the cards
      // just cleared.
      touchableAfterDeal_.reset();
    });
  }
}

void CardLayer::showDeck(Event* event, bool touchable) {
  if (const DeckVO* deck = event->payload<DeckVO>()) {
    handIds_ = deck->getCardIDs();
    sameCounts_ = deck->getSameCount();
    // The suggestions were made from the ids just replaced.
    clearPrompt();
  }
  if (app->gameVideoModel->isVideoGame()) return hand_->resetVideo(handIds_);
  if (dealing_) {
    // The latest request wins: SHOW_DECK and then SHOW_TOUCH_DECK during one deal leave true, and
    // the hand is drawn once, touchable.
    touchableAfterDeal_ = touchable;
    return;
  }
  showHand(touchable);
}

void CardLayer::showHand(bool touchable) {
  hand_->reset(handIds_, touchable);
  // Asked again at each showing, so that a hand arriving during a take-over is gray as well.
  hand_->setGrayAll(cancelTakeOverMenu_->isVisible());
  checkButtons();
}

// Draws the kept ids without waiting for the deal and without setting the gray, and lowers raised
// cards first.
void CardLayer::showRemain(bool touchable) {
  if (app->gameVideoModel->isVideoGame()) return hand_->resetVideo(handIds_);
  hand_->unselectAll();
  hand_->reset(handIds_, touchable);
  checkButtons();
}

// Takes the local seat's outgoing cards off the shown hand. handIds_ keeps them until a deck event
// brings new ids.
void CardLayer::onCardMoves(const CardMoveVO& moves) {
  for (const QVCARDMOVE& move : moves.getMoves()) {
    if (move.from != LocalSeat) continue;
    hand_->unselectAll();
    hand_->removeCards(move.cards);
  }
}

void CardLayer::onDealFinish(Event* event) {
  dealing_ = false;
  hand_->unselectAll();
  // The dealt cards are offered before showHand, whose reset is to take them in.
  if (auto* dealt = event->payload<DeckLayer::OfferedCards>()) hand_->offer(std::move(*dealt));
  // The exchange empties the wish as it is read, so that a later deal does not repeat it. With
  // none waiting, the hand stays as it is.
  if (const std::optional<bool> touchable = std::exchange(touchableAfterDeal_, std::nullopt)) showHand(*touchable);
  setVisible(true);
  if (app->gameModel->isOnlineGame()) app->gameService->SendDealAnimationEnd();
}

void CardLayer::onDeckSwitch() {
  setVisible(false);
  // Sent here in any case, since removeOptMenu sends it only when a row is up and the token is no
  // burn.
  dispatchEvent("SHOW_CLOCK_STOP");
  removeOptMenu();
}

void CardLayer::onStart(Event* event) {
  // A match of 0 makes it an online table, any other number does not, and without a payload the
  // earlier answer stands.
  if (event->hasPayload()) onlineTable_ = event->value()["match"].asInt() == 0;
  util::MusicUtil::PlayBackgroundMusic(HandMusic, true);
  tributeBackRecord_.reset();
  // pointDecided_, burning_ and lastPlayPattern_ are not reset here but in clear().
  roundMax_ = RuleCardPattern::getPatternClear();
  handIds_.clear();
  sameCounts_ = {};
  clearPrompt();
  removeOptMenu();
  removeSpeedMenus();
}

void CardLayer::onGameResult() {
  util::MusicUtil::StopBackgroundMusic();
  clear();
  // Takes away the controls alone; the cards keep their gray, which hideTakeOver would lift.
  hideTakeOverControls();
}

// Once the local seat has its rank, an online table ends the take-over's display, and another
// table offers the speed buttons. The null check keeps a repeated rank from adding a second pair.
void CardLayer::onRank(const RankVO& rank) {
  if (rank.getSeatID() != LocalSeat) return;
  if (onlineTable_) return hideTakeOver();
  if (!speedUpMenu_) addSpeedMenus();
}

void CardLayer::clear() {
  removeOptMenu();
  roundMax_ = lastPlayPattern_ = RuleCardPattern::getPatternClear();
  pointDecided_ = false;
  burning_ = false;
  removeSpeedMenus();
}

void CardLayer::showTakeOver() {
  removeOptMenu();
  cancelTakeOverMenu_->setVisible(true);
  // Ends a wait begun by giveWayToWarning, so that the visibility set next holds.
  takeOverWarning_->stopAllActions();
  takeOverWarning_->setVisible(takeOverCostsBeans());
  hand_->unselectAll();
  hand_->setGrayAll(true);
}

// A warning flashes where the take-over's stands: that steps out for the warning's time and comes back while the
// seat is still taken over.
void CardLayer::giveWayToWarning() {
  // Hidden with an action running means that the text has already stepped aside. A second warning
  // then restarts the wait, so the text returns WarningSeconds after the last warning, not the
  // first.
  if (!takeOverWarning_->isVisible() && takeOverWarning_->actionCount() == 0) return;
  takeOverWarning_->stopAllActions();
  takeOverWarning_->setVisible(false);
  takeOverWarning_->runAction(act::sequence(
      act::delay(TipLayer::WarningSeconds),
      act::call([this] { takeOverWarning_->setVisible(cancelTakeOverMenu_->isVisible() && takeOverCostsBeans()); })));
}

void CardLayer::hideTakeOver() {
  hideTakeOverControls();
  hand_->setGrayAll(false);
}

void CardLayer::hideTakeOverControls() {
  cancelTakeOverMenu_->setVisible(false);
  // With the wait stopped, actionCount is zero again and giveWayToWarning leaves later warnings
  // alone.
  takeOverWarning_->stopAllActions();
  takeOverWarning_->setVisible(false);
}

void CardLayer::addSpeedMenus() {
  speedUpMenu_ = add(this, pictureButton("button/btn_speed_up.png", 140, [this] { setSpeedUp(true); })).z(SpeedMenuZ);
  // Lies on the same spot as the first button; setSpeedUp shows one and hides the other.
  speedCancelMenu_ =
      add(this, pictureButton("button/btn_cancel.png", 140, [this] { setSpeedUp(false); })).z(SpeedMenuZ).hidden();
}

void CardLayer::setSpeedUp(bool fast) {
  playClick();
  speedUpMenu_->setVisible(!fast);
  speedCancelMenu_->setVisible(fast);
  dispatchEvent("CHANGE_SPEED", fast ? FastSpeed : NormalSpeed);
}

void CardLayer::removeSpeedMenus() {
  // The field is nulled as the node is removed, which lets onRank add a new pair in the next hand.
  // It may already be null, as clear() and onStart call this whether or not there were buttons.
  removeChild(std::exchange(speedUpMenu_, nullptr));
  removeChild(std::exchange(speedCancelMenu_, nullptr));
}

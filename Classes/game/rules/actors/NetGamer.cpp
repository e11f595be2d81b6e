/*
 * Runs the player's seat against a clock: a request registers listeners, starts a timer and shows
 * a token, and then either the selection or the timer answers. Whichever comes first withdraws the
 * other, so one request is not answered twice. autoPlayCount_ links the turns: timed-out plays
 * raise it, while a play, pass, cover, give or burn selection sets it back to 0. Hands are read
 * from the game model when a play is due, and from the base class when they are displayed.
 */
#include "game/rules/actors/NetGamer.h"

#include <algorithm>

#include "app/Application.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"

namespace {

constexpr int TimeOutsBeforeTakeOver = 2;
// In a room of this type a hand of nothing but 3s passes by itself.
constexpr int ThreesPassRoomType = 4;

// The hand is a single card, or a single value that may not be split.
bool leavesNoChoice(const ValueCounts& counts) {
  // An empty hand fails the valuesHeld test first, so value is not used as an index then. One King
  // gives true; two Kings do so only if that value is unsliptable.
  const int value = counting::lowestHeld(counts, CardValue::Three, CardValue::BigJoker);
  return counting::valuesHeld(counts) == 1 && (counts[value] == 1 || RuleCardPattern::isUnsliptableValue(value));
}

}  // namespace

void NetGamer::start() {
  autoPlayCount_ = 0;
  setNaturalPoint(false);
  setOppoNaturalPoint(false);
  addEventListener("NET_AUTO_PLAY_CANCEL", [this] { unschedule(&NetGamer::autoPlay); });
  addEventListener("NET_AUTO_BURN_CANCEL", [this] { unschedule(decisions::Burn.timeOutTimer); });
}

void NetGamer::clearAllOptions() {
  using namespace decisions;
  // The list holds copies of the decisions, which is enough here because withdraw uses just their
  // event and timer names.
  for (const Decision& decision : {Revolt, Declare, Burn, BurnNot, BuyValue4, WantDoor}) withdraw(decision);
  withdrawPlay();
}

void NetGamer::showDeck() {
  if (!app->viewerModel->isWatching()) showHand("SHOW_DECK");
}

void NetGamer::showTouchDeck() {
  if (!app->viewerModel->isWatching()) showHand("SHOW_TOUCH_DECK");
}

void NetGamer::offer(const Decision& decision, float seconds, int count) {
  if (!online_ || seconds < 0) return;
  // No listener or token is set up; the answer for a timeout goes out within this call.
  if (seconds == 0) return timeOut(decision);
  addEventListener(decision.selectEvent, [this, &decision](engine::Event* event) {
    unschedule(decision.timeOutTimer);
    // A burn selection shows that the player is present and breaks the row of timeouts. The other
    // decisions come before the first round.
    if (decision.isInPlay()) autoPlayCount_ = 0;
    forward(decision, event, decision.netEvent);
  });
  // Before the token, so that an answer given on sight of it cancels the timer.
  schedule(decision.timeOutTimer, seconds, [this, &decision] { timeOut(decision); });
  showToken(decision.tokenType, {decision.tokenType}, seconds, count);
}

void NetGamer::withdraw(const Decision& decision) {
  removeEventListener(decision.selectEvent);
  unschedule(decision.timeOutTimer);
}

void NetGamer::timeOut(const Decision& decision) {
  // Closes the question before answering, so that a late selection cannot send a second answer.
  withdraw(decision);
  answerWith(decision.netEvent, decision.hasChoice() ? decision.timeOutChoice : OptionVO::Data());
}

void NetGamer::optPlay(float seconds, const std::vector<int>& options) {
  if (!online_ || seconds < 0) return;
  // Counts as a timeout like any other, so two such requests in a row also lead to EVT_TAKE_OVER.
  if (seconds == 0) return autoPlay();
  const ValueCounts counts = app->gameModel->getSameCount();
  if (isNaturalPoint() && !naturalTipShown_) {
    showNaturalTip(app->gameModel->getStatusPoint(seat_), counts);
    // Set even if nothing was shown, so the hand is examined for the tip once per setNaturalPoint
    // call.
    naturalTipShown_ = true;
  }

  const bool mayPass = std::ranges::find(options, PlayOption::Pass) != options.end();
  // No token or play listener exists during this pause, so the player cannot answer in the
  // meantime.
  if (!mayPass && leavesNoChoice(counts)) {
    return schedule(&NetGamer::autoLastSet, LastSetSeconds, [this] { autoLastSet(); });
  }
  const bool onlyThrees = counting::valuesHeld(counts, CardValue::Four) == 0;
  // Goes through the same path as a selected pass, and so also sets the row of timeouts back to 0.
  if (mayPass && onlyThrees && app->roomModel->getCurrentRoomInfo().roomtype == ThreesPassRoomType) return pass();

  addListeners();
  schedule(&NetGamer::autoPlay, seconds, [this] { autoPlay(); });
  showToken(TokenType::Play, options, seconds);
}

void NetGamer::addListeners() {
  addEventListener("SELECT_PLAY", &NetGamer::play);
  addEventListener("SELECT_PASS", &NetGamer::pass);
  addEventListener("SELECT_COVER", &NetGamer::cover);
  addEventListener("SELECT_GIVE", &NetGamer::give);
}

void NetGamer::delListeners() {
  for (const char* event : {"SELECT_PLAY", "SELECT_PASS", "SELECT_COVER", "SELECT_GIVE"}) removeEventListener(event);
}

void NetGamer::withdrawPlay() {
  delListeners();
  unschedule(&NetGamer::autoPlay);
}

// Shared by the four play answers. It runs before they dispatch, so that a receiver which asks for
// the next play at once does not have its listeners and timer removed afterwards.
void NetGamer::playerAnswered() {
  withdrawPlay();
  autoPlayCount_ = 0;
}

void NetGamer::play(engine::Event* event) {
  playerAnswered();
  forwardPlay(event, "NET_PLAY");
}

void NetGamer::pass() {
  playerAnswered();
  answerWith("NET_PASS", PlayOption::Pass);
}

void NetGamer::cover() {
  playerAnswered();
  answerWith("NET_COVER", PlayOption::Cover);
}

void NetGamer::give() {
  playerAnswered();
  answerWith("NET_GIVE", PlayOption::Give);
}

void NetGamer::autoPlay() {
  // Needed for the call with 0 seconds too, where listeners of an earlier request might still be
  // open.
  withdrawPlay();
  ++autoPlayCount_;
  answer("NET_AUTO_PLAY");
  // The first timeout gives 1 < 2 and stops here; the second gives 2 and goes on to the take-over.
  // This read follows an answer whose receiver may let go of the actor, and relies on the
  // keepForFrame call in answer.
  if (autoPlayCount_ < TimeOutsBeforeTakeOver) return;
  answer("EVT_TAKE_OVER");
  autoPlayCount_ = 0;
}

void NetGamer::autoLastSet() { answerWith("NET_PLAY", PlayVO::create(seat_, app->gameModel->getDeck())); }

void NetGamer::optTributeBack(float seconds, QVTRIBUTE tribute) {
  if (!online_ || seconds < 0) return;
  if (seconds == 0) return autoTributeBack();
  tribute.time_out = seconds;
  warnOfNaturalPoint(tribute);
  addEventListener("SELECT_TRIBUTE_BACK", &NetGamer::tributeBack);
  schedule(&NetGamer::autoTributeBack, seconds, [this] { autoTributeBack(); });
  dispatchEvent("SHOW_TOUCH_REMAIN");
  dispatchEvent("SHOW_TRIBUTE_BACK", &tribute);
}

// Only stops the clock. The selection itself is not passed on from here, because another listener
// takes it.
void NetGamer::tributeBack() {
  removeEventListener("SELECT_TRIBUTE_BACK");
  unschedule(&NetGamer::autoTributeBack);
}

void NetGamer::autoTributeBack() {
  tributeBack();
  answer("NET_AUTO_TRIBUTE_BACK");
}

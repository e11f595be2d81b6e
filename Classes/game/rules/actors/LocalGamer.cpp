/*
 * Runs the player's seat against an OfflineHand, with tokens of 0 seconds in place of a clock.
 * Each offer or play request registers listeners, shows a token and waits; the selection removes
 * the listeners and leaves as an OPT_ answer. The deck-switch flag of the base class is shared by
 * the offers, the tribute step and the play step, which refreshes it from the hand.
 */
#include "game/rules/actors/LocalGamer.h"

#include <algorithm>

#include "records/Offline.h"

namespace {

bool mayDecline(const std::vector<int>& options) {
  return std::ranges::any_of(options,
                             [](int option) { return option == PlayOption::Pass || option == PlayOption::Give; });
}

}  // namespace

void LocalGamer::showDeck() {
  showHand("SHOW_DECK");
  addEventListener("SELECT_DECK_SWITCH", &LocalGamer::switchDeck);
  addEventListener("CLEAR_OFFLINE_PROP_BUTTON", &LocalGamer::onClearOfflinePropButton);
}

void LocalGamer::offer(const Decision& decision, float seconds) {
  // The lambda keeps a reference to the decision, so only objects that outlive the listener may be
  // offered, such as the constants in decisions.
  addEventListener(decision.selectEvent,
                   [this, &decision](engine::Event* event) { forward(decision, event, decision.optEvent); });
  if (online_) return;
  if (isDeckSwitchEnabled() && !decision.isInPlay()) offerDeckSwitch();
  showToken(decision.tokenType, {decision.tokenType}, 0);
}

void LocalGamer::optPlay(float seconds, const std::vector<int>& options) {
  if (online_) return;
  // The flag is set only when a tip was really shown, so a hand without 4s is asked about again
  // next turn.
  if (isNaturalPoint() && !naturalTipShown_) naturalTipShown_ = showNaturalTip(hand_.getPoint(seat_), sameCounts_);
  // True when every card is a 3: five cards with five 3s leave nothing to choose unless Pass or
  // Give is on offer.
  if (!mayDecline(options) && std::ssize(cards_) == sameCounts_[CardValue::Three]) {
    schedule(&LocalGamer::autoLastSet, LastSetSeconds, [this] { autoLastSet(); });
    return;
  }
  addListeners();
  // Undoes an earlier CLEAR_OFFLINE_PROP_BUTTON as long as the deck has not been switched.
  setDeckSwitchEnabled(!hand_.getDeckSwitched());
  if (isDeckSwitchEnabled() && !hand_.isPlaying()) offerDeckSwitch();
  showToken(TokenType::Play, options, 0);
}

void LocalGamer::optTributeBack(float seconds, QVTRIBUTE tribute) {
  // The tribute is a local copy whose address goes out with the event, so receivers may use it
  // only during the dispatch.
  tribute.time_out = 0;
  warnOfNaturalPoint(tribute);
  dispatchEvent("SHOW_TOUCH_REMAIN");
  if (isDeckSwitchEnabled()) showOfflinePropButton(offlineprop::DeckSwitch);
  dispatchEvent("SHOW_TRIBUTE_BACK", &tribute);
}

void LocalGamer::addListeners() {
  addEventListener("SELECT_PLAY", &LocalGamer::play);
  addEventListener("SELECT_PASS", &LocalGamer::pass);
  addEventListener("SELECT_GIVE", &LocalGamer::give);
}

void LocalGamer::delListeners() {
  for (const char* event : {"SELECT_PLAY", "SELECT_PASS", "SELECT_GIVE"}) removeEventListener(event);
}

void LocalGamer::play(engine::Event* event) {
  delListeners();
  forwardPlay(event, "OPT_PLAY");
}

void LocalGamer::pass() {
  delListeners();
  answerWith("OPT_PASS", PlayOption::Pass);
}

void LocalGamer::give() {
  delListeners();
  answerWith("OPT_GIVE", PlayOption::Give);
}

void LocalGamer::autoLastSet() { answerWith("OPT_PLAY", PlayVO::create(seat_, cards_)); }

void LocalGamer::offerDeckSwitch() {
  // Tells the hand that the prop was offered before its button appears.
  hand_.setDeckSwitchAsked(true);
  showOfflinePropButton(offlineprop::DeckSwitch);
}

void LocalGamer::showOfflinePropButton(int propId) { dispatchEvent("SHOW_OFFLINE_PROP_BUTTON", propId); }

void LocalGamer::switchDeck(engine::Event* event) {
  if (event->hasPayload()) answerWith("OPT_DECK_SWITCH", event->asInt());
}

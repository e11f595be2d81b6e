/*
 * Turns what the views select into OptionVO answers and sends tokens, hands and tips the other
 * way. Derived actors choose when to listen and which event name an answer carries, while the
 * checks on a missing payload stay here.
 */
#include "game/rules/actors/HumanGamer.h"

#include "game/rules/values/DeckVO.h"
#include "game/rules/values/TokenVO.h"

void HumanGamer::answerWith(const char* event, OptionVO::Data data) {
  answer(event, OptionVO::create(seat_, std::move(data)));
}

void HumanGamer::forward(const Decision& decision, engine::Event* event, const char* answerEvent) {
  const bool answered = !decision.hasChoice() || event->hasPayload();
  // A burn event without its choice still ends the listening, whereas the other decisions stay
  // open for a later event. The listener goes before the answer is sent, so that a receiver that
  // asks again at once keeps its new listener.
  if (answered || decision.isInPlay()) removeEventListener(decision.selectEvent);
  if (answered) answerWith(answerEvent, decision.hasChoice() ? event->asInt() : OptionVO::Data());
}

void HumanGamer::forwardPlay(engine::Event* event, const char* answerEvent) {
  if (PlayVO* play = event->payload<PlayVO>()) answerWith(answerEvent, play);
}

void HumanGamer::showHand(const char* event) const { dispatchEvent(event, DeckVO::create(seat_, cards_, sameCounts_)); }

void HumanGamer::showToken(int tokenType, std::vector<int> options, float seconds, int count) const {
  dispatchEvent("SHOW_TOKEN", TokenVO::create(seat_, tokenType, std::move(options), seconds, count));
}

bool HumanGamer::showNaturalTip(int pointState, const ValueCounts& counts) {
  const bool stillToOpen = pointState == PointState::Undecided || pointState == PointState::Natural;
  // False without any 4s, so that a caller can try again on a later turn.
  if (!stillToOpen || counts[CardValue::Four] == 0) return false;
  dispatchEvent("SHOW_BIG_TIP", "【自然点】您无开点牌，出4即可开点");
  return true;
}

void HumanGamer::warnOfNaturalPoint(const QVTRIBUTE& tribute) {
  if (tribute.is_natural_point) dispatchEvent("SHOW_BIG_TIP", "对方自然点，你不可以还10~A");
}

// What a move does to the round: who must answer, who is next, and when the round is over.

#include "game/rules/hand/RuleOut.h"
#include "game/rules/turn/RuleCardsOpenPoint.h"
#include "game/rules/turn/RuleGokiMode.h"
#include "game/rules/turn/RuleOrder.h"
#include "game/rules/turn/RuleStifle.h"
#include "offline/referee/OfflineLogic.h"

// Until both branches below are done, played_id and round_max still describe the previous play,
// which playAgain and beatStandingPlay compare with the new one. They are overwritten only
// afterwards.
void OfflineLogic::updatePlayed(int seat, const QVCARDPATTERN& pattern) {
  const bool out = RuleOut::isOut(model_.getSameCount(seat));
  const bool again = seat == game_.played_id;
  game_.is_goki_pattern = RuleCardPattern::isGokiPattern(pattern);
  updateGokiMode();

  if (again) {
    playAgain(seat, pattern);
  } else {
    beatStandingPlay(seat);
  }
  // A burner that fails with its last cards has fallen, and does not go out as well.
  if (out && game_.is_operable[seat] && !game_.is_end) updateOut(seat);
  game_.first_id = Unset;
  game_.played_id = seat;
  game_.round_max = pattern;
  // Going out or a beaten seat's fall can complete a team and end the hand inside the calls above.
  if (game_.is_end) return;

  afterSeatsLeft();
  // Outside goki mode the others may act again when a new seat takes the lead or the player goes
  // out. A second play by the same seat otherwise leaves their options alone.
  if (!game_.is_goki_mode && (out || !again)) setOthersOption(seat, Option::MayAct);
  if (game_.is_goki_mode && pattern.value_other == CardValue::Four) settlePointByFours(seat);
  // Comes last so that it overrides the MayAct given above: nobody is asked to answer a highest
  // pattern.
  if (RuleCardPattern::isMax(pattern)) setOthersOption(seat, Option::Passed);
}

void OfflineLogic::playAgain(int seat, const QVCARDPATTERN& pattern) {
  dispatchEvent("SHOW_ROUND_CLEAR", Unset);
  if (isBurning(seat)) return continueBurn(seat, pattern);
  const bool opens =
      RuleCardsOpenPoint::playTwiceOpened(game_.is_goki_mode, game_.has_door[seat], game_.round_max, pattern);
  if (opens && isPointUndecided(seat)) updatePoint(seat, PointState::Opened);
}

void OfflineLogic::beatStandingPlay(int seat) {
  breakBurns(seat);
  const int opposite = oppositeOf(seat);
  if (isGokiChallenge() && game_.is_operable[opposite]) game_.option[opposite] = Option::MayAct;

  const int beaten = game_.played_id;
  if (beaten != Unset && game_.is_operable[beaten] && RuleStifle::isStifled(model_.getSameCount(beaten))) {
    // Recorded before updateLast, because that call may end the hand and score it at once, stifles
    // included.
    model_.setStifle(seat, beaten);
    updateLast(beaten);
    updateStifle(seat, beaten);
  }

  // If nobody gave way, find returns the end and the index is one past the last seat, which isSeat
  // rejects.
  const int giver = std::ranges::find(game_.option, Option::GaveWay) - game_.option.begin();
  if (isSeat(giver)) {
    game_.option[giver] = Option::Passed;
    showDeclined(giver, PlayOption::Pass);
  }
}

void OfflineLogic::setOthersOption(int seat, int option) {
  for (int other : seatsAfter(seat)) {
    if (game_.is_operable[other]) game_.option[other] = option;
  }
}

void OfflineLogic::updateGokiMode() { game_.is_goki_mode = RuleGokiMode::isInGokiMode(game_.is_operable); }

void OfflineLogic::updateOrder(int seat, int action) {
  updateGokiMode();
  if (!game_.is_goki_mode) {
    // Once goki mode is over no point can open any more, so those still undecided fail here.
    for (int any : AllSeats) failUndecidedPoint(any);
  }
  // The next seat is stored first, because correctOptions is given game_ with the new current_id
  // in it.
  game_.current_id = nextSeat(seat, action);
  game_.option = RuleOppoNoPass::correctOptions(game_, seat, action);
  if (game_.current_id == game_.played_id) updateRound();
}

int OfflineLogic::nextSeat(int seat, int action) const { return RuleOrder::nextSeatID(game_, seat, action); }

// The token has come back to the seat whose play stands.
void OfflineLogic::updateRound() {
  const int leader = game_.played_id;
  if (game_.is_operable[leader] || game_.first_id != Unset) closeRound();
  for (int seat : AllSeats) {
    // Seats that passed in this round may act again in the next.
    if (game_.stands(seat, Option::Passed)) game_.option[seat] = Option::MayAct;
  }
  if (game_.is_operable[leader]) return;

  // The leader has left the hand. The next seat takes over, and must beat its last play if that can be done.
  for (int seat : seatsAfter(leader)) {
    // Stops at the first seat after the leader that can still act, and leaves current_id there.
    game_.current_id = seat;
    if (game_.is_operable[seat]) break;
  }
  if (RuleCardPattern::isMax(game_.round_max)) {
    setOthersOption(leader, Option::MayAct);
    // Set before clearTable, which spares the cards of played_id. The departed leader's cards are
    // thus cleared, and the new seat leads freely.
    game_.played_id = game_.current_id;
    clearTable();
  }
}

void OfflineLogic::closeRound() {
  clearTable();
  clearBurnable();
}

void OfflineLogic::clearTable() {
  clearSmallerPlayedCards();
  dispatchEvent("CLEAR_ROUND_MAX");
}

void OfflineLogic::clearSmallerPlayedCards() {
  for (int seat : AllSeats) {
    // The standing play keeps its record, from which restoreRound can show it again.
    if (seat != game_.played_id) recordOption(seat, PlayOption::Play);
  }
}

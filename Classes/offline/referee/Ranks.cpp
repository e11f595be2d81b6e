// The finishing order. The hand is over as soon as all three seats of a team have a place.

#include "game/rules/hand/RuleRank.h"
#include "game/rules/turn/RuleGokiMode.h"
#include "offline/referee/OfflineLogic.h"

void OfflineLogic::updateOut(int seat) {
  // The count is passed before it grows, so the first seat to go out is passed 0.
  game_.rank_out = RuleRank::updateRankOut(game_.cnt_out++, seat, game_.rank_out);
  showRank(seat, game_.rank_out[seat]);
  leaveHand(seat);
}

void OfflineLogic::updateLast(int seat) {
  game_.rank_last =
      RuleRank::updateRankLast(game_.cnt_last++, seat, game_.rank_out, game_.rank_last, model_.getRevolt());
  // Every fallen seat is shown again, not just this one, because the call above returns the whole
  // table of last places.
  for (int fallen : AllSeats) {
    if (game_.rank_last[fallen] != Unset) showRank(fallen, game_.rank_last[fallen]);
  }
  leaveHand(seat);
}

// The seat must already have its place, since updateRank counts the seats without one and may end
// the hand.
void OfflineLogic::leaveHand(int seat) {
  failUndecidedPoint(seat);
  updateLackDoor(seat);
  updateRank(seat);
  showDeck(seat);
  if (RuleGokiMode::isGokiInvalid(game_.is_operable)) dispatchEvent("SHOW_GOKI_INVALID");
}

void OfflineLogic::updateLackDoor(int seat) {
  game_.is_operable[seat] = false;
  game_.option[seat] = Option::Passed;
  // The opposite seat loses its door with this seat gone, so its point fails if it is still
  // undecided.
  game_.has_door[oppositeOf(seat)] = false;
  failUndecidedPoint(oppositeOf(seat));
}

void OfflineLogic::updateRank(int seat) {
  // If seats 0 and 2 have places and 4 now gets one, their team counts 0 and the hand ends,
  // whatever the other team still holds.
  if (getRemainGroupMembers(seat) > 0 && getRemainGroupMembers(oppositeOf(seat)) > 0) return;
  updateRemainRank(seat);
  result();
}

// A revolter's place is shown again, because it may have moved up.
void OfflineLogic::updateRemainRank(int seat) {
  model_.setRank(RuleRank::updateRemainRank(seat, game_.rank_out, game_.rank_last, model_.getRevolt()));
  for (int other : AllSeats) {
    if (!isRanked(other)) showRank(other, model_.getRank(other));
  }
  for (int other : AllSeats) {
    if (model_.getRevolt(other) == RevoltState::Revolted) showRank(other, model_.getRank(other));
  }
}

bool OfflineLogic::isRanked(int seat) const { return game_.rank_out[seat] != Unset || game_.rank_last[seat] != Unset; }

int OfflineLogic::getRemainGroupMembers(int seat) const {
  const auto isUnranked = [this](int member) { return !isRanked(member); };
  // The bool adds 0 or 1 for the seat itself to the count of its unranked partners.
  return isUnranked(seat) + std::ranges::count_if(partnersOf(seat), isUnranked);
}

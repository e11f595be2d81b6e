/*
 * Finds the seat to act from a round that already includes the latest action. Three rules are
 * tried in order: the turn goes back to a passed-over opposite, then a goki play that was given
 * way to finds its taker, and last the seats after the leader are searched for one that may
 * answer. If none may, the leader gets the turn. The option correction shares the first rule's
 * test, and must follow the choice of seat because it overwrites the Passed state which that test
 * needs.
 */
#include "game/rules/turn/RuleOrder.h"

#include <algorithm>

#include "Engine/core/Log.h"

namespace {

int announce(int seat) {
  engine::log::info("Next Seat Is %d", seat);
  return seat;
}

// This pass has left the leader alone in the round, and it was not the pass of its opposite.
bool oppositeWasPassedOver(const RoundState& round, int actor, int action) {
  if (!round.is_goki_mode || action != PlayOption::Pass || !isSeat(round.played_id)) return false;
  const int opposite = oppositeOf(round.played_id);
  const auto mayAct = [&](int seat) { return round.option[seat] == Option::MayAct; };
  // The actor's own option must already be Passed here, or it would count as a seat that may still
  // act.
  return actor != opposite && round.stands(opposite, Option::Passed) &&
         std::ranges::none_of(seatsAfter(round.played_id), mayAct);
}

// A seat without its door may answer a goki play without burning.
bool mayAnswerFreely(const RoundState& round, int seat) {
  return round.stands(seat, Option::MayAct) && !round.has_door[seat];
}

bool declinedToBurn(const RoundState& round, int seat) {
  return round.stands(seat, Option::Passed) && round.has_door[seat] && !round.is_burnable[seat];
}

// Who takes the goki play to which the leader's opposite gave way; Unset when the usual order decides.
int seatAfterGivingWay(const RoundState& round, int actor, int action) {
  if (!round.is_goki_mode || !round.is_goki_pattern || !isSeat(round.played_id)) return Unset;
  const int giver = oppositeOf(round.played_id);
  if (!round.stands(giver, Option::GaveWay)) return Unset;
  const int first = seatAfter(giver, 1);
  const int second = seatAfter(giver, 2);

  // No burner was found. A doorless neighbour gets the turn if the other neighbour, having its
  // door, passed without being able to burn; otherwise the play returns to the seat that gave way.
  if (actor == Unset && action == Unset) {
    if (declinedToBurn(round, first) && mayAnswerFreely(round, second)) {
      engine::log::info("让够级牌，下家不烧，下下家无头可压牌");
      return announce(second);
    }
    if (declinedToBurn(round, second) && mayAnswerFreely(round, first)) {
      engine::log::info("让够级牌，下下家不烧，下家无头可压牌");
      return announce(first);
    }
    return giver;
  }
  // Directly after Give, the nearer doorless neighbour answers first. With none, Unset leaves the
  // choice to the usual search.
  if (actor == giver && action == PlayOption::Give) {
    if (mayAnswerFreely(round, first)) return first;
    if (mayAnswerFreely(round, second)) return second;
  }
  return Unset;
}

bool mayAnswer(const RoundState& round, int seat, int actor) {
  if (!round.stands(seat, Option::MayAct)) return false;
  const int leader = round.played_id;
  // A goki play is a challenge while its leader is still in the hand and has its door. Seats that
  // have their own door are then skipped, except the leader's opposite and an actor whose burnable
  // flag is set.
  const bool challenge = round.is_goki_mode && round.is_goki_pattern && isSeat(leader) && round.is_operable[leader] &&
                         round.has_door[leader];
  return !challenge || !round.has_door[seat] || seat == oppositeOf(leader) ||
         (seat == actor && round.is_burnable[seat]);
}

int nextSeat(const RoundState& round, int actor, int action, bool mayReturnToOpposite) {
  // is_oppo_passed blocks this return, so an opposite already marked as passed is not asked again.
  if (mayReturnToOpposite && !round.is_oppo_passed && oppositeWasPassedOver(round, actor, action)) {
    return oppositeOf(round.played_id);
  }
  if (const int taker = seatAfterGivingWay(round, actor, action); taker != Unset) return taker;
  // Without a leader the search starts after the actor.
  for (int seat : seatsAfter(isSeat(round.played_id) ? round.played_id : actor)) {
    if (mayAnswer(round, seat, actor)) return announce(seat);
  }
  return announce(round.played_id);
}

}  // namespace

int RuleOrder::nextSeatID(const RoundState& round, int actor, int action) {
  return nextSeat(round, actor, action, true);
}

int RuleOrderDoubleKill::nextSeatID(const RoundState& round, int actor, int action, bool roundMaxWithRedJoker) {
  return nextSeat(round, actor, action, !roundMaxWithRedJoker);
}

PerSeat<int> RuleOppoNoPass::correctOptions(const RoundState& round, int actor, int action) {
  PerSeat<int> option = round.option;
  // A burning leader is excepted: its opposite stays passed.
  if (oppositeWasPassedOver(round, actor, action) && !round.stands(round.played_id, Option::Burning)) {
    option[oppositeOf(round.played_id)] = Option::MayAct;
  }
  return option;
}

/*
 * Turns the state of the round into the options of the seat to act. A seat that leads, or that
 * burns, must play and so gets no Pass. For the others the seat's own option decides, and Give is
 * added when the leader's opposite can leave the play to a neighbour. An empty list means that the
 * seat has no turn to take.
 */
#include "game/rules/turn/RuleOptionAllowed.h"

#include "Engine/core/Log.h"

using namespace PlayOption;

namespace {

// Giving way to a goki play needs a neighbour who could burn it, or answer it for want of a door.
bool neighbourCanTakeGoki(const RoundState& round, const PerSeat<bool>& holdsFour) {
  const int seat = round.current_id;
  // Holding a 4 rules a neighbour out even if its burnable flag is set.
  const auto mayBurn = [&](int other) {
    return round.option[other] == Option::MayAct && round.has_door[other] && round.is_burnable[other] &&
           !holdsFour[other];
  };
  const auto lacksDoor = [&](int other) { return round.option[other] == Option::MayAct && !round.has_door[other]; };

  // The order of these tests decides which message is logged; the result is true whichever of them
  // succeeds.
  if (mayBurn(seatAfter(seat, 1))) {
    engine::log::info("RuleOptionAllowed >>> 下家可让烧，玩家%d可让够级牌", seat);
  } else if (mayBurn(seatAfter(seat, 2))) {
    engine::log::info("RuleOptionAllowed >>> 下下家可让烧，玩家%d可让够级牌", seat);
  } else if (lacksDoor(seatAfter(seat, 1)) || lacksDoor(seatAfter(seat, 2))) {
    engine::log::info("RuleOptionAllowed >>> 下家无头，玩家%d可让够级牌", seat);
  } else {
    return false;
  }
  return true;
}

bool mayGiveWay(const RoundState& round, const PerSeat<bool>& holdsFour) {
  const int seat = round.current_id;
  // Giving way belongs to the leader's opposite while the goki rules hold, and needs someone after
  // it who may still act.
  if (!round.is_goki_mode || seat != oppositeOf(round.played_id)) return false;
  if (!RuleOptionAllowed::hasPlayableNexts(round, seat)) return false;
  // Against an ordinary play, the two seats before this one must be done first; against a goki
  // play their state does not matter.
  return round.is_goki_pattern ? neighbourCanTakeGoki(round, holdsFour)
                               : RuleOptionAllowed::lastTwoAllPassed(round, seat);
}

}  // namespace

std::vector<int> RuleOptionAllowed::getAllowedOpts(const RoundState& round, const PerSeat<bool>& holdsFour) {
  if (round.played_id == Unset || round.played_id == round.current_id) return {Prompt, Play};
  switch (round.option.at(round.current_id)) {
    case Option::ChosenToBurn:
    case Option::Burning: return {Prompt, Play};
    // A seat that gave way to a goki play can get the turn back when nobody burns it. It may then
    // pass or play, but not give way again.
    case Option::GaveWay:
      if (round.is_goki_mode && round.is_goki_pattern) return {Pass, Prompt, Play};
      return {};
    case Option::MayAct:
      if (mayGiveWay(round, holdsFour)) return {Give, Pass, Prompt, Play};
      return {Pass, Prompt, Play};
    default: return {};
  }
}

bool RuleOptionAllowed::hasPlayableNexts(const RoundState& round, int seat) {
  return round.stands(seatAfter(seat, 1), Option::MayAct) || round.stands(seatAfter(seat, 2), Option::MayAct);
}

bool RuleOptionAllowed::lastTwoAllPassed(const RoundState& round, int seat) {
  const auto isDone = [&](int other) { return !round.is_operable[other] || round.option[other] == Option::Passed; };
  return isDone(seatAfter(seat, -1)) && isDone(seatAfter(seat, -2));
}

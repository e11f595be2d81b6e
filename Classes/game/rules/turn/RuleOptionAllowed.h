#pragma once

#include <vector>

#include "game/rules/turn/RoundState.h"

// The buttons of a play turn.
class RuleOptionAllowed {
 public:
  // The PlayOptions of the current seat, in the order in which they are laid out.
  static std::vector<int> getAllowedOpts(const RoundState& round, const PerSeat<bool>& holdsFour);

  // One of the two seats after this one may still act.
  static bool hasPlayableNexts(const RoundState& round, int seat);
  // The two seats before this one have each passed or left the hand.
  static bool lastTwoAllPassed(const RoundState& round, int seat);
};

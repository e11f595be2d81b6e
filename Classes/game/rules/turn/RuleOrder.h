#pragma once

#include "game/rules/turn/RoundState.h"

// Who acts next. After each action the referee sets the actor's option and the goki flags, asks nextSeatID, and then
// replaces the options with RuleOppoNoPass::correctOptions. The action is a PlayOption; an Unset actor and action
// say that a burn selection ended without a burner.
class RuleOrder {
 public:
  // The leader itself when nobody is left to answer.
  static int nextSeatID(const RoundState& round, int actor, int action);
};

// The same for the double-kill variant, where a play that holds a big joker does not come back to the opposite seat.
class RuleOrderDoubleKill {
 public:
  static int nextSeatID(const RoundState& round, int actor, int action, bool roundMaxWithRedJoker);
};

// The leader's opposite does not drop out of a round merely by having been passed over.
class RuleOppoNoPass {
 public:
  static PerSeat<int> correctOptions(const RoundState& round, int actor, int action);
};

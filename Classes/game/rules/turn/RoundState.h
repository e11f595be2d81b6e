#pragma once

#include "game/rules/cards/RuleCardPattern.h"
#include "records/Seat.h"
#include "records/Turn.h"

// Where a hand in play stands within its current round. The referee keeps it; the turn rules read it.
struct RoundState {
  PerSeat<int> option = everySeat(Option::MayAct);
  PerSeat<bool> is_operable = everySeat(true);  // Has not gone out, fallen or revolted.
  PerSeat<bool> has_door = everySeat(true);     // The opposite seat is still in the hand.
  PerSeat<bool> is_burnable = everySeat(true);  // May still take part in burning this round.
  int played_id = Unset;                        // The round's leader: the seat whose play stands.
  int current_id = Unset;
  bool is_goki_mode = true;
  bool is_goki_pattern = false;  // The standing play is a goki play.
  bool is_oppo_passed = false;   // The leader's opposite has passed by its own choice since that play.
  QVCARDPATTERN round_max = RuleCardPattern::getPatternClear();

  // The seat is in the hand and has this Option.
  bool stands(int seat, int wanted) const { return is_operable[seat] && option[seat] == wanted; }

  bool operator==(const RoundState&) const = default;
};

#pragma once

#include "records/Card.h"
#include "records/CardPattern.h"
#include "records/Seat.h"

// The computer player's own, simpler picture of the rules, with which it judges plays and looks ahead in a round. It
// takes every joker for a goki play and, short of six decks, every big joker for unbeatable.
class CardOpt {
 public:
  static int GetCardCountsByValCounts(const ValueCounts& counts);
  static bool IsAlly(int a, int b);
  static bool HasOppo(int seat, const PerSeat<bool>& is_operable) { return is_operable[oppositeOf(seat)]; }
  static bool InGoujiMode(const PerSeat<bool>& is_operable);

  static QVCARDPATTERN GetPatternFormatted(const QVCARDPATTERN& pattern);
  static bool IsGoJiPattern(const QVCARDPATTERN& pattern);
  // An open-point play.
  static bool IsKaiDianPattern(const QVCARDPATTERN& pattern);
  static bool IsMax(const QVCARDPATTERN& pattern);

  // Who acts after the seat has played the pattern; the seat itself when nobody can.
  static int CalNextPlaySeatId(int seat, const QVCARDPATTERN& pattern, const PerSeat<bool>& is_operable,
                               const PerSeat<int>& option);
  static bool CanGive(int seat, const PerSeat<int>& option, const PerSeat<bool>& is_operable);
  // Records a pass, and gives its turn back to a seat that gave way to two neighbours who have now both passed.
  static void UpdatePassed(int seat, PerSeat<int>& option, const PerSeat<bool>& is_operable);
  // Closes the round when the turn is back at its leader. A leader who has gone out hands the lead on, and maxSeat
  // becomes NoLeader.
  static void UpdateRound(int& current, int& maxSeat, PerSeat<int>& option, const PerSeat<bool>& is_operable);
  static constexpr int NoLeader = -1;

  // True with this probability.
  static bool GetValByChance(float probability);
};

#pragma once

#include "game/rules/ai/AITable.h"
#include "records/CardPattern.h"

// The moves of a computer seat, and the plainer ones made for a player who does not move. A move is cards of the
// given hand, in its order; no cards is a pass.
class AIRuleDefaultOption {
 public:
  struct Move {
    Cards cards;
    bool give = false;  // Gives way instead of passing.
  };

  // A computer seat leads; lastMax is the play that won the previous round.
  static Cards playDefault(int seat, const QVCARDPATTERN& lastMax, const Cards& hand, const AITable& table);
  // A computer seat answers the play of maxSeat.
  static Move beatDefault(int seat, int maxSeat, const QVCARDPATTERN& roundMax, const Cards& hand,
                          const AITable& table);

  // A burning seat leads: its lowest group with a joker. No cards when it has run out of jokers.
  static Cards playDefaultBurn(const Cards& hand, const ValueCounts& counts);
  // The automatic lead in a room of this PlayType.
  static Cards playDefault(const Cards& hand, const ValueCounts& counts, int playType);
  // The automatic answer of a seat that must beat the play.
  static Cards beatWhatever(const QVCARDPATTERN& roundMax, const Cards& hand, const ValueCounts& counts);

  static Cards transToCardIDs(const QVCARDPATTERN& pattern, const Cards& hand);
};

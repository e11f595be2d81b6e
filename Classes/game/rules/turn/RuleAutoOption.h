#pragma once

#include <vector>

#include "records/Card.h"
#include "records/CardPattern.h"

// What is done for an online seat whose time has run out, or that has been taken over.
class RuleAutoOption {
 public:
  struct Move {
    int option = Unset;  // A PlayOption.
    Cards cards;
  };

  // The seat passes or gives way whenever it may, and plays only when it must. Unset when the options fit no turn.
  static int getAutoPlayType(const std::vector<int>& options);
  // With the cards, when that is a play. The hand is in hand order.
  static Move getAutoPlay(const std::vector<int>& options, bool notBurning, int seat, int maxSeat,
                          const QVCARDPATTERN& roundMax, const Cards& hand, const ValueCounts& counts, int playType);
  // n cards to return: low single cards, then other low cards, then the lowest that are left.
  static Cards getAutoTributeBack(Cards hand, const ValueCounts& counts, int n);
};

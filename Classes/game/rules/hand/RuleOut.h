#pragma once

#include "game/rules/cards/Counting.h"

// Going out (出): a seat has played its last card.
class RuleOut {
 public:
  static constexpr bool isOut(const ValueCounts& counts) { return counting::valuesHeld(counts) == 0; }
};

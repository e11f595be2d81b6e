#pragma once

#include "game/rules/cards/Counting.h"

// Revolt (革命): a seat without 2s and jokers may sit the hand out.
class RuleRevolt {
 public:
  static constexpr bool isRevoltable(const ValueCounts& counts) { return counting::wildCards(counts) == 0; }
  // It also lacks 3s or 4s, and has nothing to buy them with.
  static constexpr bool isAutoRevolted(const ValueCounts& counts) {
    return isRevoltable(counts) && (counts[CardValue::Three] == 0 || counts[CardValue::Four] == 0);
  }
};

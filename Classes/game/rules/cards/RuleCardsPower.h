#pragma once

#include "records/Card.h"

// Counts a hand by value, and says in one number how strong it is.
class RuleCardsPower {
 public:
  // Ids that are no cards are left out, and without `withMarked` so are cards marked as tributes.
  static ValueCounts getCardCount(const Cards& cards, bool withMarked = true);

  // By the formula for the decks in play.
  static float getPower(const ValueCounts& counts);
  static float getFourPower(const ValueCounts& counts);
  static float getSixPower(const ValueCounts& counts);
  static float getSixPowerByVauleNum(int value, int count);
};

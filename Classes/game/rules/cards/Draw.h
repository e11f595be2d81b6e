#pragma once

#include "records/Card.h"
#include "records/CardPattern.h"

// A play that is being put together out of a hand's value counts, and what is left of the hand. It never takes a card
// that the hand does not hold. Its pattern keeps the 2s apart from the plain cards.
class Draw {
 public:
  explicit Draw(const ValueCounts& hand) : rest_(hand) {}

  // Takes n cards of the value, or as many as are left.
  Draw& take(int value, int n);
  Draw& takeAll(int value) { return take(value, rest_[value]); }
  // Takes what a pattern names.
  Draw& take(const QVCARDPATTERN& pattern);
  // Takes one card of the first value if there is one, or else of the second.
  Draw& takeOneOf(int preferred, int other) { return take(rest_[preferred] > 0 ? preferred : other, 1); }
  // Takes wild cards from this value upward, the cheapest first, until the play has this size or none is left.
  Draw& fillTo(int size, int lowestWild = CardValue::Two);
  Draw& takeAllWildCards();

  int size() const { return pattern_.cnt_total; }
  const QVCARDPATTERN& pattern() const { return pattern_; }
  const ValueCounts& rest() const { return rest_; }
  // The ids for a pattern: the first cards of the hand that it has a place for, in hand order.
  static Cards pick(const QVCARDPATTERN& pattern, const Cards& hand);
  static ValueCounts countsOf(const QVCARDPATTERN& pattern);

 private:
  ValueCounts rest_;
  QVCARDPATTERN pattern_;
};

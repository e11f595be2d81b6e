#pragma once

#include "records/Card.h"

// Questions about value counts that the rules, the hints and the computer player all ask. Ranges of values include
// both ends.
namespace counting {

constexpr int cards(const ValueCounts& counts, int first = CardValue::Three, int last = CardValue::BigJoker) {
  int sum = 0;
  for (int value = first; value <= last; ++value) sum += counts[value];
  return sum;
}

constexpr int jokers(const ValueCounts& counts) { return cards(counts, CardValue::SmallJoker); }
// 2s and jokers.
constexpr int wildCards(const ValueCounts& counts) { return cards(counts, CardValue::Two); }

constexpr int valuesHeld(const ValueCounts& counts, int first = CardValue::Three, int last = CardValue::BigJoker) {
  int held = 0;
  for (int value = first; value <= last; ++value) held += counts[value] > 0;
  return held;
}

// Unset when none is held.
constexpr int lowestHeld(const ValueCounts& counts, int first, int last) {
  for (int value = first; value <= last; ++value) {
    if (counts[value] > 0) return value;
  }
  return Unset;
}

// Whether some value of the range is held exactly n times.
constexpr bool holdsExactly(const ValueCounts& counts, int n, int first, int last) {
  for (int value = first; value <= last; ++value) {
    if (counts[value] == n) return true;
  }
  return false;
}

constexpr bool holdsOnlyThrees(const ValueCounts& counts) {
  return counts[CardValue::Three] > 0 && valuesHeld(counts) == 1;
}

}  // namespace counting

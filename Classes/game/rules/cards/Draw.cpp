/*
 * Moves counts from a hand into a pattern and turns a finished pattern back into card ids.
 * Everything goes through take(value, n), which keeps rest and pattern in step.
 */
#include "game/rules/cards/Draw.h"

#include <algorithm>

#include "game/rules/cards/RuleCard.h"

using namespace CardValue;

Draw& Draw::take(int value, int n) {
  n = std::min(n, rest_[value]);
  if (n <= 0) return *this;
  rest_[value] -= n;
  pattern_.cnt_total += n;
  switch (value) {
    case BigJoker: pattern_.cnt_r_joker += n; break;
    case SmallJoker: pattern_.cnt_b_joker += n; break;
    case Two: pattern_.cnt_value2 += n; break;
    // Only one plain value fits a pattern: a second would overwrite value_other.
    default: pattern_.cnt_other += n; pattern_.value_other = value;
  }
  return *this;
}

Draw& Draw::take(const QVCARDPATTERN& pattern) {
  const ValueCounts wanted = countsOf(pattern);
  for (int value = Three; value <= BigJoker; ++value) take(value, wanted[value]);
  return *this;
}

Draw& Draw::fillTo(int size, int lowestWild) {
  // Once the size is reached the difference is 0 or less, and take() ignores it.
  for (int value = lowestWild; value <= BigJoker; ++value) take(value, size - pattern_.cnt_total);
  return *this;
}

Draw& Draw::takeAllWildCards() { return takeAll(Two).takeAll(SmallJoker).takeAll(BigJoker); }

Cards Draw::pick(const QVCARDPATTERN& pattern, const Cards& hand) {
  ValueCounts wanted = countsOf(pattern);
  Cards picked;
  for (int id : hand) {
    const int value = RuleCard::getCardValue(id);
    // With 2 wanted, the tests see 2, 1, 0, so the third such card stays.
    if (value < CardValueCount && wanted[value]-- > 0) picked.push_back(id);
  }
  return picked;
}

ValueCounts Draw::countsOf(const QVCARDPATTERN& pattern) {
  ValueCounts counts{};
  if (pattern.isEmpty()) return counts;
  counts[BigJoker] = pattern.cnt_r_joker;
  counts[SmallJoker] = pattern.cnt_b_joker;
  counts[Two] = pattern.cnt_value2;
  // Added, not assigned: formatted 2s arrive here with value_other Two.
  if (pattern.cnt_other > 0) counts.at(pattern.value_other) += pattern.cnt_other;
  return counts;
}

/*
 * Decides whether a hand could burn the standing play, whether a burner has failed, and which
 * asker burns. The first question is answered by a trial: the cards that beat the play are spent
 * from a private copy of the counts, and the jokers left are then compared with the values left.
 * The same comparison later judges a burner's real plays. Choosing the burner depends on seats
 * alone.
 */
#include "game/rules/turn/RuleCardsBurn.h"

#include <algorithm>

#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/turn/RuleAlly.h"
#include "records/Seat.h"

using namespace CardValue;

namespace {

// One joker is needed per value from 5 to ace. 2s can join any of those groups, so they need a
// joker of their own just when no such group is left: 5s, kings and 2s need two jokers, 2s alone
// need one.
bool jokersCarryTheRest(const ValueCounts& counts) {
  const int values = counting::valuesHeld(counts, Five, Ace);
  return counting::jokers(counts) >= (values == 0 && counts[Two] > 0 ? 1 : values);
}

// Each spend function takes n cards off the counts, or returns false and leaves them alone.

bool spendJokers(ValueCounts& counts, int n) {
  if (counting::jokers(counts) < n) return false;
  // Small jokers go first, so that big ones are kept as long as possible.
  const int small = std::min(n, counts[SmallJoker]);
  counts[SmallJoker] -= small;
  counts[BigJoker] -= n - small;
  return true;
}

// A whole group, made up with 2s if need be; or 2s alone.
bool spendWholeGroup(ValueCounts& counts, int n, int above) {
  // Taking the lowest group that fits removes a whole value, and with it the need for one joker
  // later. That is why this is tried before a group is split.
  for (int value = above + 1; value <= Ace; ++value) {
    const int missing = n - counts[value];
    if (counts[value] == 0 || missing < 0 || missing > counts[Two]) continue;
    counts[value] = 0;
    counts[Two] -= missing;
    return true;
  }
  if (counts[Two] < n) return false;
  counts[Two] -= n;
  return true;
}

bool spendPartOfGroup(ValueCounts& counts, int n, int above) {
  for (int value = above + 1; value <= Ace; ++value) {
    if (counts[value] <= n) continue;
    counts[value] -= n;
    return true;
  }
  return false;
}

// The largest group and all the 2s, made up with jokers.
bool spendGroupAndJokers(ValueCounts& counts, int n, int above) {
  // Reached after the other two ways have failed, so no group exceeds n and the group with the 2s
  // falls short; the number of jokers asked is therefore at least 1. For n = 5, a largest group of
  // 2 and one 2 call for two jokers.
  const auto plain = std::span(counts).subspan(above + 1, Ace - above);
  const auto largest = std::ranges::max_element(plain);
  const bool hasGroup = largest != plain.end();
  if (!spendJokers(counts, n - counts[Two] - (hasGroup ? *largest : 0))) return false;
  if (hasGroup) *largest = 0;
  counts[Two] = 0;
  return true;
}

// A failed answer may leave big jokers already deducted, so the counts passed in must be
// expendable.
bool spendAnswer(ValueCounts& counts, const QVCARDPATTERN& led) {
  counts[BigJoker] -= RuleCardPattern::bigJokersToAnswer(led);
  if (counts[BigJoker] < 0) return false;
  const int n = led.cnt_other;
  const int value = led.value_other;
  if (n == 0) return true;
  if (value >= Two) return spendJokers(counts, n);
  return spendWholeGroup(counts, n, value) || spendPartOfGroup(counts, n, value) ||
         spendGroupAndJokers(counts, n, value);
}

}  // namespace

bool RuleCardsBurn::isBurnable(bool is_goki_mode, const QVCARDPATTERN& round_max, ValueCounts counts) {
  if (!is_goki_mode || counts[Four] > 0) return false;
  if (RuleCardPattern::isMax(round_max) || !RuleCardPattern::isGokiPattern(round_max)) return false;
  return spendAnswer(counts, RuleCardPattern::getPatternFormatted(round_max)) && jokersCarryTheRest(counts);
}

// A play of 3s does not fail the burn. Any other play needs a joker in it and enough jokers left
// behind.
bool RuleCardsBurn::isFailed(const QVCARDPATTERN& play, const ValueCounts& counts) {
  return play.value_other != Three && !(play.hasJoker() && jokersCarryTheRest(counts));
}

// With leader 0 and askers 1 and 4, seat 4 is chosen: it shares the leader's parity, so the nearer
// seat 1 is not considered.
int RuleCardsBurn::selectBurner(std::span<const int> askers, int leader) {
  std::vector<int> partners(askers.begin(), askers.end());
  std::erase_if(partners, [&](int seat) { return !RuleAlly::isAlly(seat, leader); });
  return getNearest(partners.empty() ? askers : partners, leader);
}

int RuleCardsBurn::getNearest(std::span<const int> seats, int seat) {
  if (seat == Unset) return Unset;
  int nearest = Unset;
  for (int other : seats) {
    if (other == Unset) continue;
    if (nearest == Unset || seatDistance(seat, other) < seatDistance(seat, nearest)) nearest = other;
  }
  return nearest;
}

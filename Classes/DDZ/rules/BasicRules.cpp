/*
 * Recognises, ranks and finds the plays that are not sequences. Each rule works on the cards
 * grouped by value: match tests how many cards each value has, priority picks the number that
 * ranks a play, and search lists the candidates in a hand. The searches share helpers that take
 * groups of an exact size and hang wings on them. Since the groups come from an ordered map,
 * candidates of one kind run from the lowest value up. The hints passed to the searches are not
 * used here.
 */
#include "DDZ/rules/BasicRules.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"

using ddz::cardValue;
using ddz::FaceCount;
using ddz::getFaceCount;

namespace {

// Each value held exactly so many times, from the lowest: the first `take` of its cards.
Plays groupsHeld(const FaceCount& faces, size_t held, size_t take) {
  // take must not exceed held, or the range would run past the group. The match on held is exact,
  // so a four is not found when threes are asked for.
  Plays groups;
  for (const auto& [value, cards] : faces) {
    if (cards.size() == held) groups.emplace_back(cards.begin(), cards.begin() + take);
  }
  return groups;
}

// The counts of the cards' values, from the lowest value.
std::vector<size_t> shape(const Cards& cards) {
  // Only the counts matter, not the values: the ids 1, 2, 3, 11 give {3, 1}, and 1, 11, 12, 13
  // give {1, 3}.
  std::vector<size_t> counts;
  for (const auto& [value, held] : getFaceCount(cards)) counts.push_back(held.size());
  return counts;
}

bool oneValue(const Cards& cards, size_t n) { return cards.size() == n && shape(cards).size() == 1; }

// The lowest value held exactly so many times.
int lowestHeld(const Cards& cards, size_t held) {
  for (const auto& [value, group] : getFaceCount(cards)) {
    if (group.size() == held) return value;
  }
  return -1;
}

// The lowest value held four times, as the id of its first card.
int firstOfFour(const Cards& cards) {
  for (const auto& [value, group] : getFaceCount(cards)) {
    if (group.size() == 4) return group.front();
  }
  return -1;
}

// Each group of `held` cards with single wings of other values, up to `size` cards. Incomplete ones are dropped.
Plays withSingleWings(const Cards& hand, size_t held, size_t size) {
  const FaceCount faces = getFaceCount(hand);
  const Cards wings = ddz::getAttachViceCards(faces);
  Plays plays;
  // Each play is a copy, because it grows here and is then moved into the result. For ids 1, 2, 3,
  // 11, 21, 22 the wings are 11, 1, 2, 3, 21, 22, so the three becomes 1, 2, 3, 11.
  for (Cards play : groupsHeld(faces, held, held)) {
    const int value = cardValue(play.front());
    for (const int wing : wings) {
      if (play.size() == size) break;
      // Values held three times are among the wings too, so a three has to skip its own cards or
      // it would turn into a four.
      if (cardValue(wing) != value) play.push_back(wing);
    }
    if (play.size() == size) plays.push_back(std::move(play));
  }
  return plays;
}

Plays withPairWings(const Cards& hand, size_t held, size_t size) {
  const FaceCount faces = getFaceCount(hand);
  const Plays pairs = ddz::getAttachVicePairs(faces);
  Plays plays;
  for (Cards play : groupsHeld(faces, held, held)) {
    const int value = cardValue(play.front());
    for (const Cards& pair : pairs) {
      // Pairs add two cards at a time, so size minus held must be even for the size to be hit
      // exactly; the callers use 5 - 3 and 8 - 4.
      if (play.size() == size) break;
      if (cardValue(pair.front()) != value) play.insert(play.end(), pair.begin(), pair.end());
    }
    if (play.size() == size) plays.push_back(std::move(play));
  }
  return plays;
}

}  // namespace

bool RuleBomb::match(const Cards& cards) const { return oneValue(cards, 4); }

int RuleBomb::priority(const Cards& cards) const { return cardValue(cards.front()); }

bool RuleBomb::compare(const EngineProtocol& engine, const Cards& previous, const Cards& next) const {
  // Matching comes before priority, which reads the first card and so needs a play that is not
  // empty. The rocket is asked of the engine, as it has no place in the order of bomb values.
  if (!match(previous)) return false;
  if (engine.matchPattern(next) == DDZPattern::Rocket) return true;
  return match(next) && priority(previous) < priority(next);
}

Plays RuleBomb::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 4) return {};
  return groupsHeld(getFaceCount(hand), 4, 4);
}

Plays RuleBomb::prompt(const EngineProtocol& engine, const Cards& hand, const Cards& previous,
                       const Cards& hints) const {
  Plays plays;
  for (Cards& bomb : search(hand, hints)) {
    if (compare(engine, previous, bomb)) plays.push_back(std::move(bomb));
  }
  // The rocket is added without a compare, since it beats every bomb.
  for (Cards& rocket : engine.searchCollection(hand, hints, DDZPattern::Rocket)) plays.push_back(std::move(rocket));
  return plays;
}

bool RuleRocket::match(const Cards& cards) const {
  // Only the jokers lie above Two, so two different values there must be one of each: ids 135 and
  // 146 give 13 and 14.
  return cards.size() == 2 && cardValue(cards[0]) != cardValue(cards[1]) && cardValue(cards[0]) > ddz::Two &&
         cardValue(cards[1]) > ddz::Two;
}

Plays RuleRocket::search(const Cards& hand, const Cards&) const {
  const FaceCount faces = getFaceCount(hand);
  if (hand.size() < 2 || !faces.contains(ddz::BigJoker) || !faces.contains(ddz::SmallJoker)) return {};
  // At most one play exists, with the big joker first as in the descending display order.
  return {{faces.at(ddz::BigJoker).front(), faces.at(ddz::SmallJoker).front()}};
}

int RuleSingle::priority(const Cards& cards) const { return cardValue(cards.front()); }

Plays RuleSingle::search(const Cards& hand, const Cards&) const {
  const FaceCount faces = getFaceCount(hand);
  Plays plays = groupsHeld(faces, 1, 1);
  for (const auto& [value, cards] : faces) {
    // Values held four times are left out, so no single is offered that would break up a bomb.
    if (cards.size() == 2 || cards.size() == 3) plays.push_back({cards.front()});
  }
  return plays;
}

bool RulePair::match(const Cards& cards) const { return oneValue(cards, 2); }

int RulePair::priority(const Cards& cards) const { return cardValue(cards.front()); }

Plays RulePair::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 2) return {};
  const FaceCount faces = getFaceCount(hand);
  Plays plays = groupsHeld(faces, 2, 2);
  // Threes give their first two cards, after the true pairs, so that prompts taken in this order
  // split a three last.
  for (Cards& split : groupsHeld(faces, 3, 2)) plays.push_back(std::move(split));
  return plays;
}

bool RuleThree::match(const Cards& cards) const { return oneValue(cards, 3); }

int RuleThree::priority(const Cards& cards) const { return cardValue(cards.front()); }

Plays RuleThree::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 3) return {};
  return groupsHeld(getFaceCount(hand), 3, 3);
}

bool RuleThreeWithSingle::match(const Cards& cards) const {
  const std::vector<size_t> counts = shape(cards);
  // Four cards of two values are 3 + 1 or 2 + 2. Checking the first count is enough to refuse the
  // latter, whichever value is lower.
  return cards.size() == 4 && counts.size() == 2 && (counts.front() == 1 || counts.front() == 3);
}

// The wing has no influence: three cards of value 0 with an ace still rank as 0.
int RuleThreeWithSingle::priority(const Cards& cards) const { return lowestHeld(cards, 3); }

Plays RuleThreeWithSingle::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 4) return {};
  return withSingleWings(hand, 3, 4);
}

bool RuleThreeWithPair::match(const Cards& cards) const {
  const std::vector<size_t> counts = shape(cards);
  // Five cards of two values can also be 4 + 1, whose first count is 4 or 1 and is refused here.
  return cards.size() == 5 && counts.size() == 2 && (counts.front() == 2 || counts.front() == 3);
}

int RuleThreeWithPair::priority(const Cards& cards) const { return lowestHeld(cards, 3); }

Plays RuleThreeWithPair::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 5) return {};
  return withPairWings(hand, 3, 5);
}

bool RuleFourWithSingle::match(const Cards& cards) const {
  const std::vector<size_t> counts = shape(cards);
  // Three values also fit 2 + 2 + 2 and 3 + 2 + 1, and two values fit 3 + 3, so a count of four is
  // required explicitly.
  return cards.size() == 6 && (counts.size() == 2 || counts.size() == 3) && std::ranges::count(counts, 4u) > 0;
}

// Card ids serve for ranking because the value is their tens part: any id of value 3, such as 31,
// exceeds any of value 2, such as 24.
int RuleFourWithSingle::priority(const Cards& cards) const { return firstOfFour(cards); }

Plays RuleFourWithSingle::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 6) return {};
  return withSingleWings(hand, 4, 6);
}

bool RuleFourWithPair::match(const Cards& cards) const {
  const std::vector<size_t> counts = shape(cards);
  // With at most four cards per value, ruling out ones and threes leaves just 4 + 2 + 2 and 4 + 4;
  // it refuses 4 + 3 + 1 and 3 + 3 + 2.
  return cards.size() == 8 && (counts.size() == 2 || counts.size() == 3) && std::ranges::count(counts, 1u) == 0 &&
         std::ranges::count(counts, 3u) == 0;
}

int RuleFourWithPair::priority(const Cards& cards) const { return firstOfFour(cards); }

Plays RuleFourWithPair::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 8) return {};
  return withPairWings(hand, 4, 8);
}

/*
 * Recognises, orders and finds runs of consecutive values, with or without wings. Matching and
 * searching both work on the cards grouped by value; a search keeps the values held often enough
 * and cuts runs from them. Planes are then filled up with wings that the ddz helpers supply.
 */
#include "DDZ/rules/SequenceRules.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"

using ddz::cardValue;
using ddz::FaceCount;
using ddz::getFaceCount;

namespace {

// Sequences run from "3" to "A".
constexpr int HighestInRun = 11;
constexpr size_t MaxTriples = 13;

// The values below 2 that the hand holds at least so many times, from the lowest.
std::vector<int> runnable(const FaceCount& faces, size_t held) {
  std::vector<int> values;
  for (const auto& [value, cards] : faces) {
    if (value <= HighestInRun && cards.size() >= held) values.push_back(value);
  }
  return values;
}

// From the start, `unit` cards of each consecutive value until `length` cards; empty at a gap.
Cards runFrom(const FaceCount& faces, const std::vector<int>& values, size_t start, size_t unit, size_t length) {
  Cards run;
  for (size_t n = start; n < values.size() && run.size() < length; ++n) {
    // With values 0, 1, 3, a run of three values from 0 fails at 3, which is not 1 + 1.
    if (n > start && values[n] != values[n - 1] + 1) return {};
    const Cards& cards = faces.at(values[n]);
    // Every listed value must hold at least `unit` cards, which runnable ensures when given the
    // same count. A fourth card is left out of a triple.
    run.insert(run.end(), cards.begin(), cards.begin() + unit);
  }
  return run.size() == length ? run : Cards{};
}

bool isValueOf(const Cards& run, int card) {
  return std::ranges::any_of(run, [&](int ran) { return cardValue(ran) == cardValue(card); });
}

// The planes of k triples for every k, each with wings of other values until k * size cards.
template <class Wing, class AddWing>
Plays planes(const Cards& hand, const std::vector<Wing>& wings, size_t size, AddWing add) {
  const FaceCount faces = getFaceCount(hand);
  const std::vector<int> triples = runnable(faces, 3);
  Plays plays;
  for (size_t k = 2; k <= MaxTriples; ++k) {
    for (size_t start = 0; start < triples.size(); ++start) {
      Cards plane = runFrom(faces, triples, start, 3, 3 * k);
      if (plane.empty()) continue;
      // Wings are checked against this copy, not the growing plane, so only the values of the
      // triples are barred.
      const Cards run = plane;
      for (const Wing& wing : wings) {
        if (plane.size() >= size * k) break;
        add(plane, run, wing);
      }
      // With k = 2 and size 4, six cards need two wings; a run that finds too few is dropped.
      if (plane.size() == size * k) plays.push_back(std::move(plane));
    }
  }
  return plays;
}

}  // namespace

bool RuleStraight::match(const Cards& cards) const {
  if (cards.size() < minLength_ || cards.size() % unit_ != 0) return false;
  const FaceCount faces = getFaceCount(cards);
  const bool even = std::ranges::all_of(
      faces, [&](const auto& face) { return face.first <= HighestInRun && face.second.size() == unit_; });
  // Distinct values span exactly their count only without a gap: 0 to 4 gives 4 - 0 + 1 = 5, but
  // 0, 1, 2, 3, 5 gives 6 for five values. The minimum length keeps faces from being empty here.
  return even && faces.rbegin()->first - faces.begin()->first + 1 == std::ssize(faces);
}

int RuleStraight::priority(const Cards& cards) const {
  return cardValue(*std::ranges::max_element(cards, {}, cardValue));
}

Plays RuleStraight::search(const Cards& hand, const Cards&) const {
  if (hand.size() < minLength_) return {};
  const FaceCount faces = getFaceCount(hand);
  const std::vector<int> values = runnable(faces, unit_);
  Plays plays;
  // Shorter runs inside a longer one are listed too: six consecutive values with unit 1 and
  // minimum 5 give two runs of five and one of six.
  for (size_t length = minLength_; length <= unit_ * values.size(); length += unit_) {
    for (size_t start = 0; start < values.size(); ++start) {
      if (Cards run = runFrom(faces, values, start, unit_, length); !run.empty()) plays.push_back(std::move(run));
    }
  }
  return plays;
}

Cards RuleThreeStraightWithSingle::getComparableCards(const Cards& cards) {
  if (cards.size() < 8 || cards.size() % 4 != 0) return {};
  const size_t k = cards.size() / 4;
  const FaceCount faces = getFaceCount(cards);
  // Wings may repeat the values of the triples, down to k values in all: 33334444 has k = 2 and
  // two values, and 333444 is its run.
  if (faces.size() < k || faces.size() > 2 * k) return {};
  const std::vector<int> triples = runnable(faces, 3);
  for (size_t start = 0; start < triples.size(); ++start) {
    if (Cards run = runFrom(faces, triples, start, 3, 3 * k); !run.empty()) return run;
  }
  return {};
}

// The highest value of the last run of k values held three times or more, 2s and jokers counted.
int RuleThreeStraightWithSingle::priority(const Cards& cards) const {
  const size_t k = cards.size() / 4;
  std::vector<int> held;
  for (const auto& [value, group] : getFaceCount(cards)) {
    if (group.size() >= 3) held.push_back(value);
  }
  int highest = -1;
  for (size_t start = 0; start + k <= held.size(); ++start) {
    // Later runs overwrite earlier ones: triples of values 0 to 3 with k = 3 give 2, then 3.
    if (held[start + k - 1] - held[start] == static_cast<int>(k) - 1) highest = held[start + k - 1];
  }
  return highest;
}

bool RuleThreeStraightWithSingle::compare(const EngineProtocol& engine, const Cards& previous,
                                          const Cards& next) const {
  if (!match(previous)) return false;
  const int pattern = engine.matchPattern(next);
  if (pattern == DDZPattern::Bomb || pattern == DDZPattern::Rocket) return true;
  // The engine reports 333444555666 as a straight of triples, yet it also matches here as three
  // triples with three wings, so its id is not compared.
  if (!match(next) || previous.size() != next.size()) return false;
  return priority(previous) < priority(next);
}

Plays RuleThreeStraightWithSingle::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 8) return {};
  return planes(hand, ddz::getAttachViceCards(getFaceCount(hand)), 4, [](Cards& plane, const Cards& run, int wing) {
    if (!isValueOf(run, wing)) plane.push_back(wing);
  });
}

Cards RuleThreeStraightWithPair::getComparableCards(const Cards& cards) {
  if (cards.size() < 10 || cards.size() % 5 != 0) return {};
  const size_t k = cards.size() / 5;
  const FaceCount faces = getFaceCount(cards);
  // The lower bound allows for four of a kind serving as two pairs: 3334445555 has k = 2 and 2 + 1
  // = 3 values.
  if (faces.size() < k + (k + 1) / 2 || faces.size() > 2 * k) return {};
  std::vector<int> triples;
  for (const auto& [value, group] : faces) {
    if (group.size() == 1) return {};
    if (group.size() == 3 && value != ddz::Two) triples.push_back(value);
  }
  // The size test comes first, so back and front are never read from an empty list.
  if (triples.size() != k || triples.back() - triples.front() + 1 != static_cast<int>(k)) return {};
  Cards comparable;
  for (auto value = triples.rbegin(); value != triples.rend(); ++value) {
    const Cards& group = faces.at(*value);
    comparable.insert(comparable.end(), group.begin(), group.end());
  }
  return comparable;
}

int RuleThreeStraightWithPair::priority(const Cards& cards) const {
  for (const auto& [value, group] : getFaceCount(cards)) {
    // The lowest triple is enough to order planes of equal length, because their highest triples
    // lie equally far above it.
    if (group.size() == 3) return std::min(value, HighestInRun);
  }
  return -1;
}

Plays RuleThreeStraightWithPair::search(const Cards& hand, const Cards&) const {
  if (hand.size() < 10) return {};
  return planes(hand, ddz::getAttachVicePairs(getFaceCount(hand)), 5,
                [](Cards& plane, const Cards& run, const Cards& pair) {
                  // The first card stands for the whole pair when it is checked against the
                  // triples.
                  if (!isValueOf(run, pair.front())) plane.insert(plane.end(), pair.begin(), pair.end());
                });
}

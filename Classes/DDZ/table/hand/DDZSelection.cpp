/*
 * Works out which cards stand raised once a touch ends. Newly covered cards are told apart from
 * those already up. On a lead, or when the new cards form another pattern than the play to beat,
 * the toggled set is completed into a play of the hand; otherwise the new cards count alone and
 * may grow into a rocket or a bomb. getCorrectPattern does the completing: it hands each play the
 * rule engine finds to fitted, which puts the cards already up in place of equal ones.
 */
#include "DDZ/table/hand/DDZSelection.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"

namespace ddz_selection {
namespace {

constexpr int FirstJokerId = 130;

bool contains(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

Cards without(const Cards& cards, const Cards& taken) {
  Cards rest;
  for (const int card : cards) {
    if (!contains(taken, card)) rest.push_back(card);
  }
  return rest;
}

// For each of C's values, from the lowest: U's cards of it first, made up to C's count with C's.
enum class Extra { AddOtherValues, CutToCount, NoOtherValues };

// With 8 8 8 found and one 8 and a 4 up, AddOtherValues gives the raised 8, two more 8s and the 4.
Cards fitted(const Cards& found, const Cards& up, Extra extra) {
  const ddz::FaceCount want = ddz::getFaceCount(found);
  const ddz::FaceCount have = ddz::getFaceCount(up);
  Cards cards;
  for (const auto& [value, ids] : want) {
    const auto held = have.find(value);
    if (held == have.end()) {
      cards.insert(cards.end(), ids.begin(), ids.end());
    } else if (held->second.size() < ids.size()) {
      cards.insert(cards.end(), held->second.begin(), held->second.end());
      for (const int card : ids) {
        if (std::ranges::count_if(cards, [value](int id) { return ddz::cardValue(id) == value; }) >=
            static_cast<long>(ids.size())) {
          break;
        }
        if (!contains(cards, card)) cards.push_back(card);
      }
    } else if (extra == Extra::CutToCount) {
      cards.insert(cards.end(), held->second.begin(), held->second.begin() + static_cast<long>(ids.size()));
    } else {
      cards.insert(cards.end(), held->second.begin(), held->second.end());
    }
  }
  for (const auto& [value, ids] : have) {
    if (want.contains(value)) continue;
    if (extra == Extra::AddOtherValues) cards.insert(cards.end(), ids.begin(), ids.end());
    if (extra == Extra::NoOtherValues) return {};
  }
  // A straight takes one card of each value, so a raised pair loses its second card above and the
  // whole fit is refused here.
  if (extra == Extra::CutToCount && !without(up, cards).empty()) return {};
  return cards;
}

}  // namespace

Plays getCorrectPattern(const EngineProtocol& rules, const Cards& hand, const Cards& up) {
  Plays candidates;
  for (const int pattern : {DDZPattern::Three, DDZPattern::Bomb, DDZPattern::SingleStraight, DDZPattern::PairStraight,
                            DDZPattern::ThreeStraight}) {
    const Extra extra = pattern == DDZPattern::SingleStraight                         ? Extra::CutToCount
                        : pattern == DDZPattern::Three || pattern == DDZPattern::Bomb ? Extra::AddOtherValues
                                                                                      : Extra::NoOtherValues;
    for (const Cards& found : rules.searchCollection(hand, {}, pattern)) {
      Cards candidate = fitted(found, up, extra);
      // A refused fit arrives as an empty list, so this check relies on matchPattern giving None
      // for no cards.
      if (rules.matchPattern(candidate) != DDZPattern::None) candidates.push_back(std::move(candidate));
    }
  }
  return candidates;
}

Cards apply(const EngineProtocol& rules, const Touch& touch) {
  const Cards fresh = without(touch.selected, touch.raised);
  // Toggling what was gone over.
  Cards toggled = without(touch.raised, touch.selected);
  toggled.insert(toggled.end(), fresh.begin(), fresh.end());
  // Only raised cards were touched, so they just go down.
  if (fresh.empty()) return toggled;

  const int seeds = rules.matchPattern(touch.seeds);
  const int picked = rules.matchPattern(fresh);
  if (touch.seeds.empty() || seeds != picked) {
    if (rules.matchPattern(toggled) != DDZPattern::None) return toggled;
    const Plays candidates = getCorrectPattern(rules, touch.hand, toggled);
    if (candidates.size() == 1) return candidates.front();
    // Several fits leave the choice to the player, and a single card is not forced into anything.
    if (candidates.size() > 1 || picked == DDZPattern::Single) return toggled;
    const Plays straights = rules.searchCollection(toggled, {}, DDZPattern::SingleStraight);
    return straights.empty() ? toggled : straights.back();
  }
  // From here on the touch answers with the same pattern, so cards raised earlier are dropped and
  // only the fresh ones count.
  const bool loneJoker = picked == DDZPattern::Single && fresh.front() >= FirstJokerId;
  const Plays rockets = rules.searchCollection(touch.hand, {}, DDZPattern::Rocket);
  if (loneJoker && !rockets.empty()) return rockets.front();
  if (picked == DDZPattern::Single || picked == DDZPattern::Pair || picked == DDZPattern::Three) {
    const int value = ddz::cardValue(fresh.front());
    Cards four;
    for (const int card : touch.hand) {
      if (ddz::cardValue(card) == value) four.push_back(card);
    }
    // Touching one, two or three 9s while the hand holds all four raises the bomb.
    if (four.size() == 4) return four;
  }
  return fresh;
}

}  // namespace ddz_selection

#include "LocalServer/game/ddz/DDZComputer.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"

namespace server::ddz_computer {
namespace {

// A bomb is spent on a play only when its player is this close to going out.
constexpr size_t BombWhenLeft = 6;

bool isBomb(const Cards& cards) {
  const int pattern = DDZHand::rules().matchPattern(cards);
  return pattern == DDZPattern::Bomb || pattern == DDZPattern::Rocket;
}

// High cards and bombs, counted as a player sizes up his hand before bidding.
int strength(const Cards& cards) {
  int points = 0;
  for (const auto& [value, ids] : ddz::getFaceCount(cards)) {
    if (value == ddz::BigJoker) points += 4;
    if (value == ddz::SmallJoker) points += 3;
    if (value == ddz::Two) points += 2 * static_cast<int>(ids.size());
    if (ids.size() == 4) points += 4;
  }
  return points;
}

int lowestValue(const Cards& cards) {
  int lowest = ddz::BigJoker;
  for (const int card : cards) lowest = std::min(lowest, ddz::cardValue(card));
  return lowest;
}

bool partners(const DDZHand& hand, int a, int b) { return a != hand.lord() && b != hand.lord(); }

}  // namespace

int bid(const DDZHand& hand, int seat) {
  const int points = strength(hand.cards(seat));
  const int wanted = points >= 9 ? 3 : points >= 7 ? 2 : points >= 5 ? 1 : 0;
  return wanted > hand.highestBid() ? wanted : 0;
}

Cards play(const DDZHand& hand, int seat) {
  const RuleEngine& rules = DDZHand::rules();
  const Cards& mine = hand.cards(seat);
  if (hand.leads()) {
    if (rules.matchPattern(mine) != DDZPattern::None) return mine;
    // The play that rids the hand of its lowest card, and as many others as it can.
    const Plays prompts = rules.promptCollection(mine, {}, {}, DDZPattern::None);
    const Cards* best = nullptr;
    for (const Cards& prompt : prompts) {
      if (isBomb(prompt) && prompts.size() > 1) continue;
      if (!best || lowestValue(prompt) < lowestValue(*best) ||
          (lowestValue(prompt) == lowestValue(*best) && prompt.size() > best->size())) {
        best = &prompt;
      }
    }
    return best ? *best : Cards{mine.back()};
  }
  const DDZMove& toBeat = *hand.toBeat();
  if (partners(hand, seat, toBeat.seat) && hand.cards(toBeat.seat).size() > 2) return {};
  for (const Cards& prompt : rules.promptCollection(mine, toBeat.cards, {}, toBeat.pattern)) {
    if (!hand.accepts(seat, prompt)) continue;
    if (isBomb(prompt) && hand.cards(toBeat.seat).size() > BombWhenLeft && prompt.size() != mine.size()) continue;
    return prompt;
  }
  return {};
}

Cards timedOut(const DDZHand& hand, int seat) {
  if (!hand.leads()) return {};
  return {hand.cards(seat).back()};
}

}  // namespace server::ddz_computer

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"

// Cards written as text, a letter each: "3456789TJQKA2", then s for a small joker and B for a big one. Spaces are
// for the eye.
namespace cardtext {

inline constexpr std::string_view Letters = "3456789TJQKA2sB";

// In the order written; all spades.
inline Cards cards(std::string_view text) {
  Cards ids;
  for (char letter : text) {
    if (letter == ' ') continue;
    const int value = Letters.find(letter);
    const int type = letter == 'B' ? CardType::BigJoker : letter == 's' ? CardType::SmallJoker : CardType::Spades;
    ids.push_back(RuleCard::createCardID(type, value));
  }
  return ids;
}

inline ValueCounts counts(std::string_view text) { return RuleCardsPower::getCardCount(cards(text)); }
inline QVCARDPATTERN pattern(std::string_view text) { return RuleCardPattern::getPatternOrignal(cards(text)); }

// The lowest value first.
inline std::string text(Cards ids) {
  std::ranges::sort(ids, {}, RuleCard::getCardValue);
  std::string letters;
  for (int id : ids) letters += Letters.at(RuleCard::getCardValue(id));
  return letters;
}

}  // namespace cardtext

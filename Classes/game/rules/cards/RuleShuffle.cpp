/*
 * Builds a pile from groups of copies and values, gives each copy a suit and shuffles the ids.
 */
#include "game/rules/cards/RuleShuffle.h"

#include "Engine/core/Random.h"
#include "game/rules/cards/RuleCard.h"

using namespace CardValue;

namespace {

// The copies of a value take the four suits in turn.
int typeOfCopy(int value, int copy) {
  if (value == BigJoker) return CardType::BigJoker;
  if (value == SmallJoker) return CardType::SmallJoker;
  // Six copies of a 3 take types 1, 2, 3, 4, 1, 2.
  return CardType::Spades + copy % 4;
}

}  // namespace

// 4 * 2 + 6 + 8 + 16 * 11 = 198, or 33 cards for each of six seats.
QVCARDPILE RuleShuffle::fourDecks() {
  return {{4, {SmallJoker, BigJoker}},
          {6, {Three}},
          {8, {Four}},
          {16, {Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, Two}}};
}

QVCARDPILE RuleShuffle::sixDecks() {
  return {{6, {SmallJoker, BigJoker}},
          {6, {Three}},
          {24, {Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, Two}}};
}

Cards RuleShuffle::createCardIDs(const QVCARDPILE& pile) {
  Cards cards;
  for (const auto& [copies, values] : pile) {
    for (int value : values) {
      // Other values are skipped, so the pile comes out smaller.
      if (value < Three || value > BigJoker) continue;
      for (int copy = 0; copy < copies; ++copy) cards.push_back(RuleCard::createCardID(typeOfCopy(value, copy), value));
    }
  }
  engine::random::shuffle(cards);
  return cards;
}

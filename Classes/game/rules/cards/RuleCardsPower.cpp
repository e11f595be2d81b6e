#include "game/rules/cards/RuleCardsPower.h"

#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"

using namespace CardValue;

namespace {

// What one full group of each value is worth, from the 3s to the big jokers.
constexpr std::array<int, CardValueCount> FourDeckWorth{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 6};
constexpr std::array<float, CardValueCount> SixDeckWorth{0,     0.5f,  0.5f,  0.5f,  0.67f, 0.67f, 0.5f, 0.75f,
                                                         0.67f, 0.63f, 0.67f, 0.67f, 1.33f, 2.6f,  4};

// A full group is one Ace, two Kings, three Queens and so on down; a wild card is one by itself.
int fullGroups(int value, int count) { return value < Two ? count / (Two - value) : count; }

}  // namespace

ValueCounts RuleCardsPower::getCardCount(const Cards& cards, bool withMarked) {
  ValueCounts counts{};
  for (int id : cards) {
    if (!withMarked && RuleCard::isTributeCard(id)) continue;
    const int value = RuleCard::getCardValue(id);
    if (value < CardValueCount) ++counts[value];
  }
  return counts;
}

float RuleCardsPower::getPower(const ValueCounts& counts) {
  return RuleCardPattern::isSixDecks() ? getSixPower(counts) : getFourPower(counts);
}

float RuleCardsPower::getFourPower(const ValueCounts& counts) {
  int power = 0;
  for (int value = Three; value <= BigJoker; ++value) power += fullGroups(value, counts[value]) * FourDeckWorth[value];
  return power;
}

float RuleCardsPower::getSixPower(const ValueCounts& counts) {
  float power = 0;
  for (int value = Three; value <= BigJoker; ++value) power += getSixPowerByVauleNum(value, counts[value]);
  return power;
}

float RuleCardsPower::getSixPowerByVauleNum(int value, int count) {
  return value >= Three && value <= BigJoker ? fullGroups(value, count) * SixDeckWorth[value] : 0;
}

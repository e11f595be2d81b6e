#include "game/rules/cards/RuleCard.h"

#include <algorithm>
#include <tuple>

#include "Engine/core/Random.h"

namespace {

constexpr int Suits = 4;

// The suit that sorts first.
int suitRotation = CardType::Spades;

int plainTypeOf(int id) { return RuleCard::getCommonType(RuleCard::getCardType(id)); }

auto sortKey(int id, int suitRank) {
  return std::tuple(-RuleCard::getCardValue(id), !RuleCard::isTributeCard(id), suitRank);
}

}  // namespace

Cards RuleCard::transToTributes(Cards cards) {
  std::ranges::transform(cards, cards.begin(), transToTribute);
  return cards;
}

Cards RuleCard::transToCommmons(Cards cards) {
  std::ranges::transform(cards, cards.begin(), transToCommon);
  return cards;
}

const char* RuleCard::getSuitName(int type) {
  static constexpr std::array Names{"", "黑桃", "红桃", "梅花", "方块", "", ""};
  return type > 0 ? Names[getCommonType(type)] : "";
}

const char* RuleCard::getValueName(int value) {
  static constexpr std::array Names{"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "小王", "大王"};
  return value >= 0 && value < CardValueCount ? Names[value] : "";
}

bool RuleCard::compareDefault(int a, int b) { return sortKey(a, plainTypeOf(a)) < sortKey(b, plainTypeOf(b)); }

bool RuleCard::compare(int a, int b) {
  return sortKey(a, getCompareType(plainTypeOf(a))) < sortKey(b, getCompareType(plainTypeOf(b)));
}

int RuleCard::getCompareType(int type) { return type > Suits ? type : (type - suitRotation + Suits) % Suits; }

void RuleCard::update() { suitRotation = engine::random::between(CardType::Spades, CardType::Diamonds); }

Cards RuleCard::getCardByValue(const Cards& hand, const ValueCounts& counts, int n, int value, bool withMarked) {
  n = std::min(n, counts.at(value));
  Cards taken;
  for (int id : hand) {
    if (std::ssize(taken) >= n) break;
    if (getCardValue(id) == value && (withMarked || !isTributeCard(id))) taken.push_back(id);
  }
  return taken;
}

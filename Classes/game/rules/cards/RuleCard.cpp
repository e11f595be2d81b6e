/*
 * Decodes card ids and orders hands by one integer key per card. The keys are worked out at
 * compile time for the plain order and for each suit rotation; keyOf() looks them up for both
 * comparisons. suitRotation is shared by the whole process, so a hand sorted with compare() before
 * update() may be out of order afterwards.
 */
#include "game/rules/cards/RuleCard.h"

#include <algorithm>
#include <array>

#include "Engine/core/Random.h"

namespace {

constexpr int Suits = 4;

// The suit that sorts first.
int suitRotation = CardType::Spades;

constexpr int plainTypeOf(int id) { return RuleCard::getCommonType(RuleCard::getCardType(id)); }

// Falling value, then tribute-marked cards first, then the suit's rank (0 to 6), as one number.
constexpr int sortKey(int id, int suitRank) {
  constexpr int SuitRanks = 8;
  // Suit ranks stay below 8, so they never outweigh mark or value. With suit rank 1, an unmarked
  // Ace (value 11) gets (-22 + 1) * 8 + 1 = -167, a marked one -175 and an unmarked King -151:
  // marked Ace, Ace, King.
  return (-RuleCard::getCardValue(id) * 2 + !RuleCard::isTributeCard(id)) * SuitRanks + suitRank;
}

// With rotation 3, types 3, 4, 1, 2 become 0, 1, 2, 3. Joker types lie above Suits and keep their
// number.
constexpr int compareType(int type, int rotation) { return type > Suits ? type : (type - rotation + Suits) % Suits; }

// Hands are sorted often and whole, so the keys of every id, marked or not, are worked out ahead: in the plain order
// and in each rotation of the suits.
constexpr int KeyedIds = 0x200;
// Index 0 is the plain order; the others are indexed by the rotation itself.
constexpr int Orders = 1 + Suits;
constexpr auto SortKeys = [] {
  std::array<std::array<int, KeyedIds>, Orders> keys{};
  for (int id = 0; id < KeyedIds; ++id) {
    keys[0][id] = sortKey(id, plainTypeOf(id));
    for (int rotation = CardType::Spades; rotation <= CardType::Diamonds; ++rotation) {
      keys[rotation][id] = sortKey(id, compareType(plainTypeOf(id), rotation));
    }
  }
  return keys;
}();

int keyOf(int id, int order) {
  if (id >= 0 && id < KeyedIds) return SortKeys[order][id];
  // Ids outside the table get the same key, worked out on the spot.
  return sortKey(id, order == 0 ? plainTypeOf(id) : compareType(plainTypeOf(id), order));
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

bool RuleCard::compareDefault(int a, int b) { return keyOf(a, 0) < keyOf(b, 0); }

bool RuleCard::compare(int a, int b) { return keyOf(a, suitRotation) < keyOf(b, suitRotation); }

int RuleCard::getCompareType(int type) { return compareType(type, suitRotation); }

void RuleCard::update() { suitRotation = engine::random::between(CardType::Spades, CardType::Diamonds); }

Cards RuleCard::getCardByValue(const Cards& hand, const ValueCounts& counts, int n, int value, bool withMarked) {
  // at() throws for a value outside the counts.
  n = std::min(n, counts.at(value));
  Cards taken;
  for (int id : hand) {
    if (std::ssize(taken) >= n) break;
    if (getCardValue(id) == value && (withMarked || !isTributeCard(id))) taken.push_back(id);
  }
  return taken;
}

#pragma once

#include "records/Card.h"

// What a card id means, and the order of cards in a hand.
class RuleCard {
 public:
  static constexpr int getCardValue(int id) { return (id & FaceMask) / ValueFactor; }
  // 1 to 6, or 7 to 12 for a tribute-marked card.
  static constexpr int getCardType(int id) {
    return (id & FaceMask) % ValueFactor + (isTributeCard(id) ? PlainTypes : 0);
  }
  static constexpr int createCardID(int type, int value) {
    return getCommonType(type) + value * ValueFactor + (isTributeType(type) ? TributeMark : 0);
  }

  static constexpr int getCommonType(int type) { return (type - 1) % PlainTypes + 1; }
  static constexpr int getTributeType(int type) { return getCommonType(type) + PlainTypes; }
  static constexpr bool isTributeType(int type) { return type > PlainTypes; }
  static constexpr bool isTributeCard(int id) { return (id & TributeMark) != 0; }

  static constexpr int transToTribute(int id) { return transToCommon(id) | TributeMark; }
  static constexpr int transToCommon(int id) { return id & FaceMask; }
  static Cards transToTributes(Cards cards);
  static Cards transToCommmons(Cards cards);

  // "黑桃" and so on; empty for a joker.
  static const char* getSuitName(int type);
  // "3" to "A", "2", "小王" and "大王"; empty for a number that is no value.
  static const char* getValueName(int value);

  // Whether a stands before b in a hand: by falling value, then tribute-marked cards first, then by suit.
  static bool compareDefault(int a, int b);
  // The same with the suits rotated as they are for this hand.
  static bool compare(int a, int b);
  static int getCompareType(int type);
  // Draws a new suit rotation.
  static void update();

  // The first n cards of a value, or as many as there are.
  static Cards getCardByValue(const Cards& hand, const ValueCounts& counts, int n, int value, bool withMarked);

 private:
  static constexpr int FaceMask = 0xFF;
  static constexpr int TributeMark = 0x100;
  static constexpr int ValueFactor = 10;
  static constexpr int PlainTypes = 6;
};

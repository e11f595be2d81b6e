#pragma once

#include <vector>

#include "game/rules/values/CardVO.h"

// Cards that a view sorts and counts.
class CardDeckVO : public engine::Ref {
 public:
  using CardList = std::vector<engine::RefPtr<CardVO>>;

  static CardDeckVO* create(CardList cards) { return engine::make<CardDeckVO>(std::move(cards)); }
  static CardDeckVO* create(const Cards& ids);
  explicit CardDeckVO(CardList cards);

  const CardList& getCards() const { return cards_; }
  Cards getCardIDs() const;
  const ValueCounts& getValueCounts() const { return sameCounts_; }

  // Brings the cards into hand order, once. A replay does not rotate the suits.
  void sortDESC();

 private:
  void updateSameValueCounts();

  CardList cards_;
  ValueCounts sameCounts_{};
  bool sorted_ = false;
};

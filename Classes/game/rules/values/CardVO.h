/*
 * Holds a card's id and derives its type and value from it on request, so the three cannot
 * disagree.
 */
#pragma once

#include "Engine/core/Ref.h"
#include "game/rules/cards/RuleCard.h"

// One card.
class CardVO : public engine::Ref {
 public:
  static CardVO* create(int id) { return engine::make<CardVO>(id); }
  explicit CardVO(int id) : id_(id) {}

  int getCardID() const { return id_; }
  int getCardType() const { return RuleCard::getCardType(id_); }
  int getCardValue() const { return RuleCard::getCardValue(id_); }

 private:
  int id_;
};

#pragma once

#include "table/cards/Card.h"

// A small chip that shows only a card's value, for use in a line of text.
class TributeCard : public Card {
 public:
  static TributeCard* create(int id) { return build<TributeCard>(id); }

  using Card::Card;
  bool init() override;

 private:
  Sprite* chipMark() const;
};

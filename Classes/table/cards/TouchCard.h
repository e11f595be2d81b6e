#pragma once

#include "table/cards/Card.h"

// A card of the local hand. A touch raises or lowers it and reports its tag; what else rises is the hand's business.
class TouchCard : public Card {
 public:
  static constexpr float Rise = 20;

  static TouchCard* create(int id) { return build<TouchCard>(id); }

  using Card::Card;
  bool init() override;

  bool getSelected() const { return selected_; }
  void select();
  void unselect();

 private:
  bool onTouchBegan(const Touch& touch);

  bool selected_ = false;
};

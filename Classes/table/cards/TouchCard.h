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
  // A card of a hand that may not be touched yet hears no touch.
  void setTouchable(bool touchable);
  bool isTouchable() const;

 private:
  bool onTouchBegan(const Touch& touch);

  engine::InputListener* touches_ = nullptr;
  bool selected_ = false;
};

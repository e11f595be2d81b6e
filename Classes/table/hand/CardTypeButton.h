#pragma once

#include "ui/View.h"

// One suit with which the player can claim the first play: enabled while he holds enough of that card.
class CardTypeButton : public Node {
 public:
  static CardTypeButton* create(int cardId, int count) { return make<CardTypeButton>(cardId, count); }
  CardTypeButton(int cardId, int count);

  // Claims by itself when nobody has yet, or to raise the player's own standing claim.
  void update(int count);

 private:
  bool claimsByItself() const;
  void claim() const;

  int cardId_;
  int count_ = 0;
  RefPtr<MenuItem> typeButton_;
};

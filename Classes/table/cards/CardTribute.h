#pragma once

#include "table/cards/CardFlightLayer.h"

// Shows tributes being paid and returned.
class CardTribute : public CardFlightLayer {
 public:
  static CardTribute* create() { return make<CardTribute>(); }

 private:
  void onShowCardMoves(const CardMoveVO& moves) override;
};

#pragma once

#include "table/cards/CardFlightLayer.h"

// Shows 3s and 4s being bought, and then sends "EVT_BUY_ANIM_END", for which the hand waits.
class CardBuy : public CardFlightLayer {
 public:
  static CardBuy* create() { return make<CardBuy>(); }

 private:
  void onShowCardMoves(const CardMoveVO& moves) override;
  void onPrepareCardMoves(const CardMoveVO& moves) override;
  void announceEnd() { dispatchEvent("EVT_BUY_ANIM_END"); }
};

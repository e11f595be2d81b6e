/*
 * Flies bought cards, ignoring other moves, and announces the end after two seconds, while the
 * cards still rest where they landed.
 */
#include "table/cards/CardBuy.h"

#include "game/rules/values/CardMoveVO.h"

void CardBuy::onShowCardMoves(const CardMoveVO& moves) {
  constexpr float BuySeconds = 2;
  if (moves.getType() != TributeKind::Buy) return;
  launch(moves, false);
  scheduleOnce(&CardBuy::announceEnd, BuySeconds);
}

void CardBuy::onPrepareCardMoves(const CardMoveVO& moves) {
  if (moves.getType() == TributeKind::Buy) makeAhead(moves, false);
}

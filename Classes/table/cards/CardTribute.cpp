/*
 * Flies tributes with their mark and returned cards without it, ignoring purchases.
 */
#include "table/cards/CardTribute.h"

#include "game/rules/values/CardMoveVO.h"

void CardTribute::onShowCardMoves(const CardMoveVO& moves) {
  if (moves.getType() != TributeKind::Buy) launch(moves, moves.getType() != TributeKind::Back);
}

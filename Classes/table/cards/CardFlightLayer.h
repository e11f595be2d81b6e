#pragma once

#include "ui/View.h"

class CardMoveVO;

// Lets the cards of "SHOW_CARD_MOVES" fly from the giving seats into a row beside each receiving seat.
class CardFlightLayer : public Layer, public EventWrapper {
 public:
  void onEnter() override;
  void onExit() override;

  // Where so many cards that fly to a seat come to rest, in window points.
  static Rect landing(int seat, int cards);

 protected:
  virtual void onShowCardMoves(const CardMoveVO& moves) = 0;
  void launch(const CardMoveVO& moves, bool markAsTribute);
};

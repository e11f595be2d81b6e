#pragma once

#include "ui/View.h"

class Card;
class CardMoveVO;

// Lets the cards of "SHOW_CARD_MOVES" fly from the giving seats into a row beside each receiving seat. The cards of
// "PREPARE_CARD_MOVES", moves that are to come, are made ahead, off the screen, for them to take.
class CardFlightLayer : public Layer, public EventWrapper {
 public:
  void onEnter() override;
  void onExit() override;

  // Where so many cards that fly to a seat come to rest, in window points.
  static Rect landing(int seat, int cards);

 protected:
  virtual void onShowCardMoves(const CardMoveVO& moves) = 0;
  virtual void onPrepareCardMoves(const CardMoveVO& moves) {}
  void launch(const CardMoveVO& moves, bool markAsTribute);
  // Launching them takes the cards made, and drops those it did not take.
  void makeAhead(const CardMoveVO& moves, bool markAsTribute);

 private:
  RefPtr<Card> takeMadeAhead(int id);

  std::vector<RefPtr<Card>> madeAhead_;
};

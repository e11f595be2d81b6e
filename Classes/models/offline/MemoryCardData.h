#pragma once

#include <set>

#include "records/Card.h"
#include "records/Seat.h"

// What the card counter knows: the cards that the player has not seen yet, without their tribute marks. The offline
// referee keeps it up to date, and changes are announced with "NTF_MEMORY_CARD".
class MemoryCardData {
 public:
  static MemoryCardData* getInstance();

  void resetCards();
  // All the cards of the hands are unseen, but for one copy of each of `seen`. Announced only when that changes what
  // is unseen.
  void setUnseen(const PerSeat<Cards>& hands, const Cards& seen);
  // One copy of each of these has been seen.
  void removeCardsToVector(const Cards& cards, bool notify);
  void trackCurplayerCards(const Cards& played) { removeCardsToVector(played, true); }

  // The values of the unseen cards.
  std::multiset<int> getFormatRemainCards() const;

 private:
  Cards cardsPack_;  // In order.
};

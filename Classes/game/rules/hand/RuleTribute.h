#pragma once

#include <vector>

#include "records/Card.h"
#include "records/Seat.h"
#include "records/Tribute.h"

// Who owes whom cards after a hand (进贡), which cards are paid, and which may be returned (还贡).
class RuleTribute {
 public:
  using Tributes = std::vector<QVTRIBUTE>;

  // From the DeclareStates and PointStates; every state but Opened counts as not opened.
  static Tributes getTributePoint(const PerSeat<int>& declare, const PerSeat<int>& point);
  // With six decks a seat that did not open pays its point degree.
  static Tributes getTributeSixPoint(const PerSeat<int>& point, const PerSeat<int>& degree);
  // burn names the seat that each seat burned; burnFlag is 0 for a plain burn and higher for a repeated one.
  static Tributes getTributeBurn(const PerSeat<int>& burn, const PerSeat<int>& burnFlag);
  // stifled names the seat by which each seat was stifled.
  static Tributes getTributeStifle(const PerSeat<int>& stifled);
  static Tributes getTributeLast(const PerSeat<int>& rank);
  // In place of the last tribute, when one team holds the first three places.
  static Tributes getTributeTop3(const PerSeat<int>& rank);

  // The payer's best n wild cards, or as many as it has. The hand is in hand order.
  static Cards getTribute(const ValueCounts& counts, const Cards& hand, int n);
  static bool isValidTribute(int id);

  // In the rest, the receiver is the seat that gets cards back. One with a natural point takes no 10 to Ace.
  static bool isValidTribute(int id, bool naturalPoint);
  static Cards getTributeAccepted(const ValueCounts& receiver, Cards cards, bool naturalPoint);
  static Cards getTributeRejected(const ValueCounts& receiver, Cards cards, bool naturalPoint);
  static bool hasValidTributeBackCards(const ValueCounts& returner, const ValueCounts& receiver, bool naturalPoint);
  // A computer player's return: its lowest cards from the 5s up, values that the receiver holds first.
  static Cards getTributeBack(Cards hand, const ValueCounts& receiver, int n, bool naturalPoint);
};

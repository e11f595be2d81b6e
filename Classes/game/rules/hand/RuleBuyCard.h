#pragma once

#include <vector>

#include "records/Card.h"
#include "records/Seat.h"

// Buying 3s and 4s (买3买4): works out how every seat that lacks a value comes by one. Only counts change here; the
// caller applies the records to the hands.
class RuleBuyCard {
 public:
  // The exchanges, in the order in which they happen. A seat that does not take part still sells and gives.
  static std::vector<QVCARDBUY> getBuyCards(const PerSeat<Cards>& hands, int firstSeat, const std::vector<int>& values,
                                            const PerSeat<bool>& takingPart = everySeat(true));

 private:
  RuleBuyCard(const PerSeat<Cards>& hands, const PerSeat<bool>& takingPart);
  void initAllCountCards(const PerSeat<Cards>& hands);

  void buyCard(int value, int firstSeat);
  void buyFromOpposite(int value, int seat);
  void getFromFederation(int value, int seat);
  void buyFromOppoFederation(int value, int seat);
  void shareOut(int value);

  bool isLack(int seat, int value) const { return counts_[seat][value] == 0; }
  bool isAbleToSell(int seat, int value) const { return counts_[seat][value] > 1; }
  bool isAbleToBuy(int seat, int value) const;

  void buyIfAble(int buyer, int seller, int value);
  void giveIfAble(int receiver, int giver, int value, const char* verb);
  // Moves the buyer's cheapest wild card to the seller, and returns its value.
  int getMoney(int buyer, int seller);
  void getCard(int from, int to, int value);
  void record(int buyer, int seller, int value, int payment);

  PerSeat<ValueCounts> counts_{};  // Without tribute-marked cards.
  PerSeat<bool> takingPart_;
  std::vector<QVCARDBUY> records_;
};

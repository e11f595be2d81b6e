#pragma once

#include "records/Card.h"
#include "records/Seat.h"

// Cuts a pile into six equal hands. What does not divide evenly is not dealt.
class RuleDeal {
 public:
  static PerSeat<Cards> deal(const Cards& pile) {
    const auto size = pile.size() / SeatCount;
    PerSeat<Cards> hands;
    for (int seat : AllSeats) hands[seat].assign(pile.begin() + seat * size, pile.begin() + (seat + 1) * size);
    return hands;
  }
};

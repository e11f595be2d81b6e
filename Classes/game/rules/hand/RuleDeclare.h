#pragma once

#include "records/Seat.h"
#include "records/SeatStatus.h"

// Declaring (宣点): a bet that the seat will open its point and its opposite will not.
class RuleDeclare {
 public:
  // The DeclareStates to start from: a revolt bars the seat and its opposite.
  static constexpr PerSeat<int> getDeclare(const PerSeat<int>& revolt) {
    PerSeat<int> declare = everySeat(DeclareState::NotAsked);
    for (int seat : AllSeats) {
      if (revolt[seat] == RevoltState::Revolted) declare[seat] = declare[oppositeOf(seat)] = DeclareState::NotAllowed;
    }
    return declare;
  }
};

#pragma once

#include "records/Card.h"
#include "records/Seat.h"
#include "records/Turn.h"

// What the computer player sees of the table: everything.
struct AITable {
  PerSeat<ValueCounts> counts{};
  PerSeat<bool> is_operable = everySeat(true);
  PerSeat<int> option = everySeat(Option::MayAct);
  PerSeat<int> points{};  // PointStates.
};

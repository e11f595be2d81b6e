#pragma once

#include <algorithm>

#include "records/Seat.h"

// The goki rules hold until only four seats are left in the hand.
class RuleGokiMode {
 public:
  static bool isInGokiMode(const PerSeat<bool>& is_operable) { return seatsLeft(is_operable) > LapsesAt; }
  // True at the moment they lapse.
  static bool isGokiInvalid(const PerSeat<bool>& is_operable) { return seatsLeft(is_operable) == LapsesAt; }

 private:
  static constexpr int LapsesAt = 4;

  static int seatsLeft(const PerSeat<bool>& is_operable) { return std::ranges::count(is_operable, true); }
};

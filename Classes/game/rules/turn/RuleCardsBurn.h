#pragma once

#include <span>

#include "records/Card.h"
#include "records/CardPattern.h"

// Burning (烧): a seat takes over a goki play that was not aimed at it, and must then run out its hand with a joker
// in every play.
class RuleCardsBurn {
 public:
  // The hand beats the play, and then still holds a joker for each value that is left.
  static bool isBurnable(bool is_goki_mode, const QVCARDPATTERN& round_max, ValueCounts counts);
  // The counts are those left after the burner's play.
  static bool isFailed(const QVCARDPATTERN& play, const ValueCounts& counts);

  // The nearest asker after the leader, its partners first; Unset when nobody asked.
  static int selectBurner(std::span<const int> askers, int leader);
  static int getNearest(std::span<const int> seats, int seat);
};

#pragma once

#include "game/rules/cards/Counting.h"

// Stifling (闷): a leader with nothing left but 3s falls when its play is beaten.
class RuleStifle {
 public:
  static constexpr bool isStifled(const ValueCounts& counts) { return counting::holdsOnlyThrees(counts); }
};

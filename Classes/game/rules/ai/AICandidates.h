#pragma once

#include "game/rules/ai/AIEvaluation.h"

// The computer player's lists of the ways in which a hand can beat a play.
namespace AIOpt {

// The cards that a split may use: those of one plain value, 2s, small jokers and big jokers.
using Available = std::array<int, 4>;

// Appends every way to make n cards out of what is available. At least one card of the group is used, or all of them
// when it may not be broken.
void GetAllSumEqualn(const Available& available, int n, bool mayBreak, Patterns& out, int value);

// Every answer, the weakest first.
Patterns GetPatternsByStifle2(const ValueCounts& hand, const QVCARDPATTERN& pattern);
// The goki answers that the hand could make one after another.
Patterns GetPatternsByCmn2(const ValueCounts& hand, const QVCARDPATTERN& pattern);

}  // namespace AIOpt

#pragma once

#include <limits>

#include "records/Card.h"
#include "records/CardPattern.h"

// The ways in which the computer player tries to beat a play. Each gives one answer, or the empty pattern. A budget
// caps the answer's gain: the power that it spends beyond that of the play.
namespace AIOpt {

inline constexpr int ModestBudget = 3;
inline constexpr int UnlimitedBudget = std::numeric_limits<int>::max();

// A group of just the right size.
QVCARDPATTERN BeatAppropriate(const ValueCounts& hand, const QVCARDPATTERN& pattern, int budget);
// A nearby group that is one card short, with a wild card (贴牌); the likelier the more wild cards there are to spare.
QVCARDPATTERN TiepaiLessOne(const ValueCounts& hand, const QVCARDPATTERN& pattern, int budget);
// Part of a larger group (拆牌) of a value from `from` to below `to`; allowOne lets it leave a single card behind.
QVCARDPATTERN ChaipaiForBeat(const ValueCounts& hand, const QVCARDPATTERN& pattern, int from, int to, int budget,
                             bool allowOne);
// Any answer, whatever it costs.
QVCARDPATTERN BeatWhatever(const ValueCounts& hand, const QVCARDPATTERN& pattern);
// An answer after which the jokers can finish the hand.
QVCARDPATTERN JokermuchAfterBeat(const ValueCounts& hand, const QVCARDPATTERN& pattern);
// The weakest such answer that holds a joker itself.
QVCARDPATTERN GetPatternByJokertoomuch2(const ValueCounts& hand, const QVCARDPATTERN& pattern);

// Whether to spend a goki answer on a goki play: the likelier the more of them the hand could make, when it keeps the
// enemy from opening its point, and when passing would leave it the lead (roundBack).
bool AIplayJipaiNormal(const ValueCounts& hand, const QVCARDPATTERN& answer, const QVCARDPATTERN& pattern,
                       bool pointNotOpened, bool roundBack);

}  // namespace AIOpt

#pragma once

#include "game/rules/ai/AITable.h"
#include "records/CardPattern.h"

// Whether and how a computer seat answers the pattern that maxSeat has played. The empty pattern is a pass.
namespace AIOpt {

struct Answer {
  QVCARDPATTERN pattern;
  bool give = false;  // Gives way instead of passing.
};

// Weighs how close the enemy is to going out, who would win the lead after a pass, and what an answer costs.
Answer AIbeatEnemy(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern);
// A partner's play is left alone, unless an enemy could take it, the seat can run its hand out, or it burns.
QVCARDPATTERN AIbeatAlly2(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern);

}  // namespace AIOpt

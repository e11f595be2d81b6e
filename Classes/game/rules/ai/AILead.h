#pragma once

#include "game/rules/ai/AITable.h"
#include "records/CardPattern.h"

namespace AIOpt {

// What a computer seat plays when it has the lead (主动). lastMax is the play that won the previous round.
QVCARDPATTERN AIzhudongPlay(const AITable& table, int seat, const QVCARDPATTERN& lastMax);

}  // namespace AIOpt

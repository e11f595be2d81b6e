#pragma once

#include <span>

#include "records/Prop.h"

namespace rewards {

// Writes the totals that a reward reply gives: the beans and coins to the player, every other prop to the package at
// once (when there is none, the package is read again).
void applyTotals(std::span<const QVPROPNUM> totals);

}  // namespace rewards

#pragma once

#include <cstdint>
#include <span>

#include "records/Prop.h"

namespace rewards {

// Adds beans to the balance that the player sees. A negative amount takes them, down to none.
void addBeans(int64_t beans);

// Writes the totals that a reward reply gives: the beans and coins to the player, every other prop to the package at
// once (when there is none, the package is read again).
void applyTotals(std::span<const QVPROPNUM> totals);

}  // namespace rewards

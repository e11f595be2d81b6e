#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "records/Prop.h"

namespace rewards {

// Adds beans to the balance that the player sees. A negative amount takes them, down to none.
void addBeans(int64_t beans);

// Writes the totals that a reward reply gives: the beans and coins to the player, every other prop to the package at
// once (when there is none, the package is read again).
void applyTotals(std::span<const QVPROPNUM> totals);
// The same for the totals of a list of changes.
void applyTotals(std::span<const QVPROPITEMNUM> changes);

// Writes the totals of a reward's props: the beans to the player, every other prop's count to the package.
void applyPropTotals(std::span<const QVPROPCOSTINFO> props);

// What a pop-up says of a win: the prop's name, and "×1.2万" when the amount is above 0.
std::string wonText(int propId, int64_t amount);

}  // namespace rewards

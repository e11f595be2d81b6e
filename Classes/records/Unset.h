#pragma once

// Marks a seat, card id, value, phase or user id that has not been set.
inline constexpr int Unset = -65535;

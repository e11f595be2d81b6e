#pragma once

// The two phase numbers that mean something else in "SHOW_PROCESS" than in the table of phase names.
namespace ShownPhase {
inline constexpr int Burn = 12;
inline constexpr int Abandoned = 14;
}  // namespace ShownPhase

#pragma once

// The personal nameplates that players wear beside their names, by the ids of the pictures that come with the game.

#include <array>
#include <cstdint>
#include <optional>

namespace server::nameplates {

inline constexpr int Master = 1001;      // 够级达人
inline constexpr int Champion = 1101;    // 大赛冠军
inline constexpr int RunnerUp = 1102;    // 大赛亚军
inline constexpr int ThirdPlace = 1103;  // 大赛季军
inline constexpr int Honour = 1201;      // 荣誉玩家, a member's while the membership runs.

// What the computer player "电脑n" wears: every other one wears a title of his, the others none.
inline std::optional<int> ofComputer(uint64_t n) {
  constexpr std::array Titles{Master, Champion, RunnerUp, ThirdPlace};
  if (n % 2 == 0) return std::nullopt;
  return Titles[(n / 2) % Titles.size()];
}

}  // namespace server::nameplates

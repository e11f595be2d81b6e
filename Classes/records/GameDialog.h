#pragma once

// The pop-ups of a table: the "dialogid" of "SHOW_GAME_DIALOG".
namespace GameDialog {
inline constexpr int Rules = 0;
inline constexpr int Help = 1;
inline constexpr int Settings = 2;
inline constexpr int Chat = 3;
inline constexpr int PrivyRules = 4;
}  // namespace GameDialog

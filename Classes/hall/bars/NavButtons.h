#pragma once

#include <string>
#include <vector>

// One button of the hall's top or bottom bar. Its id is what the navigation opens; see "NTF_SHOW_MORE_MENU_RESULT".
struct NavBtnInfo {
  std::string picture;
  std::string badge;  // Drawn over the picture by the bottom bar.
  std::string label;  // For the click paths and the drop-downs.
  int id = 0;
  float scale = 1;
  bool newMark = false;  // It may carry a red dot in a drop-down.
};

namespace NavButton {
inline constexpr int MoreGames = 0;
inline constexpr int Invite = 1;
inline constexpr int Shop = 2;
inline constexpr int Welfare = 3;
inline constexpr int Rank = 4;
inline constexpr int Family = 5;
inline constexpr int Replays = 6;
inline constexpr int CustomerService = 7;
inline constexpr int BottomMore = 8;
inline constexpr int Activity = 9;
inline constexpr int Settings = 10;
inline constexpr int Help = 11;
inline constexpr int SignIn = 12;
inline constexpr int Mail = 13;
inline constexpr int ExclusiveGift = 14;
inline constexpr int TopMore = 15;
}  // namespace NavButton

#pragma once

#include <string>
#include <vector>

// One of the hall's large tiles: a play type, or a kind of room.
struct QVCOMMONTHEME {
  // The ids of the entries that are no play type.
  enum : int { More = 3, Match = 4, Privy = 5, Offline = 6 };

  int id = 0;
  int playType = 0;
  std::string icon;
  std::string title;
  bool flag = false;
  int onlineCount = 0;  // The hall fills it in.
};

// One tile of the screen behind the "more" slot.
struct QVCOMMONTHEMEMORE {
  int playType = 0;
  std::string picture;
  bool isNew = false;
};

namespace config {

// The hall's slots, at most six.
std::vector<QVCOMMONTHEME> getConfigHallAll();

// The kinds of room that are switched on; the offline one is always the last.
std::vector<QVCOMMONTHEME> getConfigRoomType();
// The play types that have a room, or all of them while the player is not online.
std::vector<QVCOMMONTHEME> getConfigPlaytype();

// The play types that do not fit in the hall, and their tiles.
std::vector<QVCOMMONTHEME> getConfigHallAllMore();
std::vector<QVCOMMONTHEMEMORE> getConfigSelectMore();
// The position of the "more" slot, counted from 1; 0 when everything fits.
int getHallMoreIndex();
// What that slot shows: the play type last chosen through it, or else the plain "more" entry.
QVCOMMONTHEME getConfigHallAllMoreItem();

// Whether this version knows where an inner link of that type leads.
constexpr bool isInnerTypeEnabled(int type) { return type >= 0 && type <= 27; }

}  // namespace config

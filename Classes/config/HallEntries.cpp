/*
 * Lays out the hall's six slots from the play types that have rooms and the kinds of room that are
 * switched on. When both do not fit, the last play types move behind one "more" slot, and the same
 * overflow list decides that slot's content, its position and the tiles of the screen behind it.
 * Nothing is cached: each function works from the current models, so results taken at different
 * moments may differ.
 */
#include "config/HallEntries.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Profile.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"

namespace config {
namespace {

constexpr int SlotCount = 6;
constexpr int RowLength = 3;  // The kinds of room begin the second row.

// The order is the order of display, and the rows at the end overflow first. The ids avoid 3 to 6,
// which mark the entries that are no play type.
const QVCOMMONTHEME PlayTypeEntries[SlotCount] = {
    {1, 2, "icon/icon_hall_image1.png", "txt/txt_hall_dwesy.png"},
    {2, 1, "icon/icon_hall_image2.png", "txt/txt_hall_kdfs.png"},
    {9, 6, "icon/icon_hall_image4.png", "txt/txt_hall_lfpgj.png"},
    {7, 3, "icon/icon_hall_image3.png", "txt/txt_hall_jdpg.png"},
    {8, 4, "icon/icon_hall_image5.png", "txt/txt_hall_wstk.png"},
    {10, 5, "icon/icon_hall_image6.png", "txt/txt_hall_qdpg.png"},
};

// With at most three kinds of room, at least two play types stay in the hall, so the first two
// rows of PlayTypeEntries never overflow and need no tile here.
const QVCOMMONTHEMEMORE MoreTiles[] = {
    {6, "selectscene/game_7.png", true},
    {4, "selectscene/game_5.png"},
    {5, "selectscene/game_6.png"},
    {3, "selectscene/game_4.png"},
};

QVCOMMONTHEME roomEntry(int id, const char* title) { return {id, 0, "icon/icon_hall_image3.png", title}; }

}  // namespace

std::vector<QVCOMMONTHEME> getConfigHallAll() {
  const std::vector<QVCOMMONTHEME> rooms = getConfigRoomType();
  std::vector<QVCOMMONTHEME> slots = getConfigPlaytype();
  // The overflow includes the play type whose place the "more" slot takes. With six play types and
  // three rooms, four are cut, two stay, and the "more" slot makes three.
  if (const size_t overflow = getConfigHallAllMore().size(); overflow > 0) {
    slots.resize(slots.size() - overflow);
    slots.push_back(getConfigHallAllMoreItem());
  }
  // The rooms go in after the first three slots, or at the end if there are fewer. The minimum
  // keeps the insertion point inside the list.
  slots.insert(slots.begin() + std::min<long>(RowLength, std::ssize(slots)), rooms.begin(), rooms.end());

  // A slot keeps its background whatever stands in it.
  for (size_t i = 0; i < slots.size(); ++i) slots[i].icon = PlayTypeEntries[i].icon;
  return slots;
}

std::vector<QVCOMMONTHEME> getConfigRoomType() {
  std::vector<QVCOMMONTHEME> rooms;
  if (profile::isMatchEnabled()) rooms.push_back(roomEntry(QVCOMMONTHEME::Match, "txt/txt_hall_match.png"));
  if (profile::isPrivyEnabled()) rooms.push_back(roomEntry(QVCOMMONTHEME::Privy, "txt/txt_hall_privy.png"));
  rooms.push_back(roomEntry(QVCOMMONTHEME::Offline, "txt/txt_hall_danji.png"));
  return rooms;
}

std::vector<QVCOMMONTHEME> getConfigPlaytype() {
  std::vector<QVCOMMONTHEME> entries;
  for (const QVCOMMONTHEME& entry : PlayTypeEntries) {
    if (!app->remoteModel->isOnline() || !app->roomModel->getListRoomInfo(entry.playType).empty()) {
      entries.push_back(entry);
    }
  }
  return entries;
}

std::vector<QVCOMMONTHEME> getConfigHallAllMore() {
  const std::vector<QVCOMMONTHEME> playTypes = getConfigPlaytype();
  const long freeSlots = SlotCount - std::ssize(getConfigRoomType());
  if (std::ssize(playTypes) <= freeSlots) return {};
  // Starting one entry before the free slots run out leaves room for the "more" slot itself.
  return {playTypes.begin() + freeSlots - 1, playTypes.end()};
}

std::vector<QVCOMMONTHEMEMORE> getConfigSelectMore() {
  const std::vector<QVCOMMONTHEME> overflow = getConfigHallAllMore();
  std::vector<QVCOMMONTHEMEMORE> tiles;
  for (const QVCOMMONTHEMEMORE& tile : MoreTiles) {
    if (std::ranges::count(overflow, tile.playType, &QVCOMMONTHEME::playType) > 0) tiles.push_back(tile);
  }
  return tiles;
}

int getHallMoreIndex() {
  if (getConfigHallAllMore().empty()) return 0;
  // Three rooms fill the second row and leave "more" as slot 3. With one or two rooms it is pushed
  // to slot 6.
  return getConfigRoomType().size() == RowLength ? RowLength : SlotCount;
}

QVCOMMONTHEME getConfigHallAllMoreItem() {
  for (const QVCOMMONTHEME& entry : getConfigHallAllMore()) {
    // A remembered play type counts only while it is still in the overflow; otherwise it would
    // appear twice or lead to no room.
    if (entry.playType == app->localStorageModel->getNextMorePlayType()) return entry;
  }
  return roomEntry(QVCOMMONTHEME::More, "txt/txt_hall_more_game.png");
}

}  // namespace config

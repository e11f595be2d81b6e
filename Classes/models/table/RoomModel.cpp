/*
 * Looks up and updates the listed rooms and derives totals and entry limits from them. The current
 * room is a separate copy, so updateRoomInfo does not change it until it is set again.
 */
#include "models/table/RoomModel.h"

#include <algorithm>

#include "models/Lookup.h"
#include "util/Sums.h"

std::vector<PKROOM> RoomModel::getListRoomInfo(int roomType) const {
  return filtered(state_.rooms, [roomType](const PKROOM& room) { return room.roomtype == roomType; });
}

PKROOM RoomModel::getRoomInfo(int id) const { return copyOf(findBy(state_.rooms, &PKROOM::roomid, id)); }

void RoomModel::updateRoomInfo(const PKROOM& room) {
  const auto listed = std::ranges::find_if(state_.rooms, [&](const PKROOM& other) {
    return other.roomid == room.roomid && other.roomtype == room.roomtype;
  });
  if (listed != state_.rooms.end()) *listed = room;
}

int RoomModel::getTotalOnlineCount(const std::vector<PKROOM>& rooms) {
  int total = 0;
  // The sum stops at the limit of int instead of overflowing.
  for (const PKROOM& room : rooms) total = util::addSaturated(total, room.pcnt);
  return total;
}

int RoomModel::getRoomListMinMoney() const {
  int lowest = state_.rooms.empty() ? 0 : state_.rooms.front().money_min;
  for (const PKROOM& room : state_.rooms) {
    if (room.money_min > 0) lowest = std::min(lowest, room.money_min);
  }
  return lowest;
}

void RoomModel::setCurrentRoom(const PKROOM& room) {
  state_.currentId = room.roomid;
  state_.current = room;
}

void RoomModel::setCurrentRoomId(int id) {
  // The id is kept even when no listed room has it; the current record is then empty.
  state_.currentId = id;
  state_.current = getRoomInfo(id);
}

bool RoomModel::isAttributeLimited(const std::string& name, int64_t value, bool upper) const {
  const auto& thresholds = state_.current.hidedetail;
  if (!thresholds.contains(name)) return false;
  // Both comparisons include the threshold: at 100, `upper` hides 100 and 99, otherwise 100 and
  // 101 are hidden.
  return upper ? value <= thresholds.at(name) : value >= thresholds.at(name);
}

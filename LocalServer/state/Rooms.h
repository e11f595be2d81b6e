#pragma once

#include <cstdint>
#include <vector>

#include "records/Room.h"

namespace server {

inline constexpr int NoUpperLimit = -1;  // As a room's money_max.
inline constexpr int AutoMatch = 2;      // As a room's matchtype.

// A few levels of each play type that the server can referee, cheapest first.
const std::vector<PKROOM>& rooms();
// Also finds the room of the daily match, which is in no list.
const PKROOM* findRoom(int roomId);
inline constexpr int MobileFeeRoomType = 98;
const PKROOM& mobileFeeRoom();

// Beans for throwing an expression, when the player has no such prop.
inline constexpr int ThrowCost = 100;

// What a thrown prop adds to the charm of the thrower and of the one who is hit.
struct Charm {
  int propId;
  int thrower;
  int target;
};
const std::vector<Charm>& throwableProps();

}  // namespace server

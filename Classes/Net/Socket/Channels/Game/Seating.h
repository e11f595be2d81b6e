#pragma once

#include <cstdint>
#include <string>

#include "app/Application.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/Seat.h"
#include "records/TableStatus.h"
#include "records/Unset.h"

// What the game channel's files share: who is who at the table, and the room's kind.
namespace game_channel {

// A private table.
inline constexpr int PrivyRoomType = 99;

inline bool isMe(uint64_t userId) { return userId == app->userModel->getMyUserId(); }
inline bool isWatching() { return app->viewerModel->isWatching(); }
// Unset for a user who is not at the table.
inline int seatOf(uint64_t userId) { return app->userModel->getSeatIdByUserId(userId); }
inline std::string seatName(int seat) { return relativeSeatName(seat); }
inline std::string nickOf(uint64_t userId) { return app->userModel->getDisplayedInfo(userId).nick; }
// 0 for the local player's team.
constexpr int teamOf(int seat) { return seat % 2; }

inline int roomType() { return app->roomModel->getCurrentRoomInfo().roomtype; }
inline int playType() { return app->roomModel->getCurrentRoomInfo().playtype; }
inline bool isPrivyRoom() { return roomType() == PrivyRoomType; }

// User ids travel in int values as their low 32 bits.
inline int lowBits(uint64_t userId) { return static_cast<int>(static_cast<uint32_t>(userId)); }

}  // namespace game_channel

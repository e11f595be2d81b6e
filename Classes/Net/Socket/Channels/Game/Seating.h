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

// The option codes of QVMYOPTION, which the local player's choices send and a rejoin sends again.
namespace MyOption {
inline constexpr int Revolt = 0;
inline constexpr int Declare = 1;
inline constexpr int Play = 2;
inline constexpr int Pass = 3;
inline constexpr int Give = 4;
inline constexpr int Burn = 5;
inline constexpr int TributeBack = 8;
inline constexpr int BuyValue4 = 9;
inline constexpr int WantDoor = 10;
}  // namespace MyOption

inline bool isMe(uint64_t userId) { return userId == app->userModel->getMyUserId(); }
inline bool isWatching() { return app->viewerModel->isWatching(); }
// Unset for a user who is not at the table.
inline int seatOf(uint64_t userId) { return app->userModel->getSeatIdByUserId(userId); }
inline std::string seatName(int seat) { return relativeSeatName(seat); }
inline std::string nickOf(uint64_t userId) { return app->userModel->getNick(userId); }
// 0 for the local player's team.
constexpr int teamOf(int seat) { return seat % 2; }

inline int roomType() { return app->roomModel->getCurrentRoomInfo().roomtype; }
inline int playType() { return app->roomModel->getCurrentRoomInfo().playtype; }
inline bool isPrivyRoom() { return roomType() == PrivyRoomType; }

// User ids travel in int values as their low 32 bits.
inline int lowBits(uint64_t userId) { return static_cast<int>(static_cast<uint32_t>(userId)); }

}  // namespace game_channel

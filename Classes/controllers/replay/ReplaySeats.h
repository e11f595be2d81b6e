#pragma once

#include <cstdint>
#include <string>

#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "records/PlayType.h"
#include "records/Seat.h"
#include "records/Unset.h"

// Who is who in a replay, for the replay's handlers: the players as the replay model has seated them.
namespace replay {

inline GameVideoModel& video() { return *app->gameVideoModel; }
inline GameModel& gameModel() { return *app->gameModel; }

// A recorded user id names its player by its low 32 bits, sign-extended, as the replay's players are registered.
inline uint64_t userKey(int64_t userId) {
  return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(userId)));
}
inline bool isViewed(int64_t userId) { return userKey(userId) == userKey(static_cast<int64_t>(video().getMyUserId())); }
inline int seatOf(int64_t userId) { return video().getSeatIdByUserId(userKey(userId)); }
inline std::string nickOf(int64_t userId) { return video().getDisplayedInfo(userKey(userId)).nick; }
inline bool rollingBack() { return video().isRollback(); }
inline int playType() { return video().getCurPlayBack().roominfo.playtype; }
inline int roomType() { return video().getCurPlayBack().roominfo.roomtype; }
// User ids travel in int values as their low 32 bits.
inline int lowBits(int64_t userId) { return static_cast<int>(static_cast<uint32_t>(userId)); }

// The play types that count remaining cards in their own way and show no status marks.
inline bool hidesMarks() { return playType() == PlayType::Classic || playType() == PlayType::Qingdao; }

}  // namespace replay

/*
 * Keeps two records of the table in step: which user id holds each real seat, and the state of
 * every known user. Seating writes both, leaving or standing up frees the seat, and only deletion
 * or a reset drops the user. The lookups read these records and change nothing.
 */
#include "models/table/GameTableModel.h"

#include <algorithm>
#include <cinttypes>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "models/user/UserModel.h"
#include "models/user/UserValueGroup.h"
#include "records/Unset.h"

void GameTableModel::reset() {
  state_ = {};
  engine::log::info("GameTableModel::reset");
}

void GameTableModel::setGameState(GameState state) {
  state_.gameState = state;
  if (state != HandRunning) return;
  // Only users whose identity is Player move to InHand, so anyone else at the table keeps the
  // state they had.
  for (auto& [userId, userState] : state_.users) {
    if (app->userModel->getUserIdentity(userId) == UserValueGroup::Player) userState = InHand;
  }
}

void GameTableModel::updateUserSeated(uint64_t userId, int realSeat) {
  engine::log::info("GameTableModel::updateUserSeated >>> [userid=%" PRIu64 ", realseat=%d]", userId, realSeat);
  if (!isSeat(realSeat)) return;
  state_.seats[realSeat] = userId;
  if (isTableUser(userId)) {
    state_.users[userId] = Seated;
  } else {
    engine::log::info("GameTableModel::updateUserSeated >>> use not existed, added as seated");
    updateUser(userId, Seated);
  }
}

void GameTableModel::updateUser(uint64_t userId, int state) {
  engine::log::info("GameTableModel::updateUser >>> [userid=%" PRIu64 ", %d]", userId, state);
  state_.users[userId] = state;
  const int seat = getUserSeat(userId);
  // The user stays in the map even as Gone. Only the seat is given up, and it is found by id
  // because the caller passes none.
  if (seat != Unset && (state == Gone || state == Standing)) state_.seats[seat] = 0;
}

void GameTableModel::deleteUser(uint64_t userId) {
  engine::log::info("GameTableModel::deleteUser >>> [userid=%" PRIu64 "]", userId);
  if (const int seat = getUserSeat(userId); seat != Unset) {
    state_.seats[seat] = 0;
    engine::log::info("GameTableModel::deleteUser >>> seat resest[seat=%d]", seat);
  }
  if (state_.users.erase(userId)) engine::log::info("GameTableModel::deleteUser >>> remove from userlist");
}

int GameTableModel::getUserState(uint64_t userId) const {
  if (!isTableUser(userId)) {
    engine::log::info("GameTableModel::getUserState >>> [%" PRIu64 "] not exists", userId);
    return Unset;
  }
  const int state = state_.users.at(userId);
  engine::log::info("GameTableModel::getUserState >>> [userid=%" PRIu64 ", state=%d]", userId, state);
  return state;
}

std::vector<uint64_t> GameTableModel::getUsersInStatus(int state) const {
  std::vector<uint64_t> ids;
  for (const auto& [userId, userState] : state_.users) {
    if (userState == state) ids.push_back(userId);
  }
  return ids;
}

bool GameTableModel::isOnlyOneInPrivy() const {
  // Counts states 2 to 5, so users marked Gone are left out, and a table with no users also gives
  // true.
  return std::ranges::count_if(state_.users,
                               [](const auto& user) { return user.second >= Seated && user.second <= Standing; }) < 2;
}

int GameTableModel::getUserSeat(uint64_t userId) const {
  const auto seat = std::ranges::find(state_.seats, userId);
  // User 0 is ruled out because 0 marks a free seat: with seats 7, 0, 9, user 9 gives 2, while 0
  // would otherwise match seat 1.
  return userId == 0 || seat == state_.seats.end() ? Unset : static_cast<int>(seat - state_.seats.begin());
}

int GameTableModel::getFreeSeatCount() const { return static_cast<int>(std::ranges::count(state_.seats, uint64_t{0})); }

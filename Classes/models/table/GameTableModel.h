#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "models/Model.h"
#include "records/Seat.h"

// The online table that I have joined: who sits on each real seat, and what every user there is doing.
class GameTableModel : public Model {
 public:
  GameTableModel() : Model("GameTableModel") {}

  enum GameState { NoGame, HandRunning, InterimResult, HandOver };
  // The values of a user's state.
  enum UserState { Gone = 0, Seated = 2, Ready = 3, InHand = 4, Standing = 5 };

  void reset() override;

  GameState getGameState() const { return state_.gameState; }
  // A running hand puts every player into it.
  void setGameState(GameState state);

  void updateUserSeated(uint64_t userId, int realSeat);
  void updateUser(uint64_t userId, int state);
  void deleteUser(uint64_t userId);
  bool isTableUser(uint64_t userId) const { return state_.users.contains(userId); }
  // Unset for a user whom the table does not know.
  int getUserState(uint64_t userId) const;
  std::vector<uint64_t> getUsersInStatus(int state) const;
  bool isOnlyOneInPrivy() const;

  // A free seat holds user 0; a user without a seat has Unset.
  uint64_t getUserSeated(int seat) const { return isSeat(seat) ? state_.seats[seat] : 0; }
  int getUserSeat(uint64_t userId) const;
  int getFreeSeatCount() const;

  // Users who have paid to leave before the hand ends.
  void setPrepayUser(uint64_t userId) { state_.prepayUsers.insert(userId); }
  bool isPrepayUser(uint64_t userId) const { return state_.prepayUsers.contains(userId); }
  void clearPrepayUser() { state_.prepayUsers.clear(); }

 private:
  struct State {
    GameState gameState = NoGame;
    PerSeat<uint64_t> seats{};
    std::map<uint64_t, int> users;
    std::set<uint64_t> prepayUsers;
  } state_;
};

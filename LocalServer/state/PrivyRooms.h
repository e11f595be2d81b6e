#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "records/Room.h"

namespace server {

class Accounts;

// The kinds of private room, as "privytype" numbers them.
namespace PrivyKind {
inline constexpr int Beans = 1;     // Plays for beans at its base, until a day passes without a hand.
inline constexpr int Practice = 2;  // Paid with room cards; no score and no beans, for a run of games.
inline constexpr int Duel = 3;      // The winners take their opponents' beans, for a run of games.
}  // namespace PrivyKind

// What one player has made of a run of games, for the final result.
struct PrivyTotals {
  int points = 0;
  int burns = 0;
  int stifles = 0;
  int team = 0;
  int64_t beans = 0;
};

// A private room: what its owner chose, and how far it has come.
struct PrivyRoom {
  int number = 0;  // Six digits.
  uint64_t owner = 0;
  std::string ownerNick;
  int kind = PrivyKind::Beans;
  int playType = 0;
  bool tribute = false;
  int base = 0;  // Beans a point; 0 in practice.
  int fee = 0;   // Taken from each player every hand.
  int leastBeans = 0;
  int games = 0;     // Of the run; 0 for a room without an end.
  int cards = 0;     // The room cards that it cost.
  int watchers = 0;  // Allowed to watch; 0 for none.
  bool escape = true;
  int scoring = 0;
  std::string options;  // The chosen rules, as the create request gave them.
  int64_t deductLimit = 0;
  bool standing = false;  // The room of six computers that is always there, to be watched.
  int played = 0;
  int64_t lastHand = 0;  // Seconds; the creation, until a hand is played.
  std::map<uint64_t, PrivyTotals> totals;

  // The room record that the client and the table read.
  PKROOM room() const;
};

// The private rooms, each kept apart in the server's database, so that a number still joins after a restart. The
// web side and the table each read what they need when they need it.
class PrivyRooms {
 public:
  explicit PrivyRooms(Accounts& accounts) : accounts_(accounts) {}

  static constexpr int StandingNumber = 888888;
  static constexpr int RoomType = 99;
  static constexpr int64_t IdleSeconds = 24 * 3600;

  // Gives the new room a free number and keeps it.
  PrivyRoom create(PrivyRoom room);
  // Nothing for a number that names no room, or a room that has ended; the standing room is always there.
  std::optional<PrivyRoom> find(int number);
  void save(const PrivyRoom& room);
  void close(int number);

 private:
  Accounts& accounts_;
};

}  // namespace server

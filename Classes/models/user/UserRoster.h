#pragma once

#include <cstdint>
#include <map>

#include "models/user/UserValueGroup.h"
#include "records/DisplayedInfo.h"

// The users of one table, live or replayed, and who sits where. A local seat counts from a reference seat, which is
// local seat 0. An unknown user has no seat (Unset) and empty records; an empty seat holds user 0.
class UserRoster {
 public:
  // Creates the user's group when there is none.
  UserValueGroup& add(uint64_t userId);
  void remove(uint64_t userId) { groups_.erase(userId); }
  void removeAllBut(uint64_t userId);

  UserValueGroup* find(uint64_t userId);
  const UserValueGroup* find(uint64_t userId) const;
  QVDISPLAYEDINFO displayedInfo(uint64_t userId) const;
  // displayedInfo(userId).nick, without the rest.
  std::string nickOf(uint64_t userId) const;

  int realSeatOf(uint64_t userId) const;
  uint64_t userAtRealSeat(int seat) const;
  int localSeatOf(uint64_t userId, int referenceSeat) const;
  uint64_t userAtLocalSeat(int localSeat, int referenceSeat) const;

 private:
  std::map<uint64_t, UserValueGroup> groups_;
};

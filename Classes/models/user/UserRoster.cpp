/*
 * Holds the groups by user id and answers seat questions in both directions: a user's seat by
 * lookup, a seat's user by scanning the groups. The local functions go through the real ones and
 * give Unset or 0 as soon as one of the seats is not valid.
 */
#include "models/user/UserRoster.h"

#include "records/Seat.h"
#include "records/Unset.h"

// An existing group is returned untouched, so adding a user twice loses nothing.
UserValueGroup& UserRoster::add(uint64_t userId) {
  return groups_.try_emplace(userId, UserValueGroup{userId}).first->second;
}

void UserRoster::removeAllBut(uint64_t userId) {
  std::erase_if(groups_, [userId](const auto& entry) { return entry.first != userId; });
}

UserValueGroup* UserRoster::find(uint64_t userId) { return groups_.contains(userId) ? &groups_.at(userId) : nullptr; }

const UserValueGroup* UserRoster::find(uint64_t userId) const {
  return groups_.contains(userId) ? &groups_.at(userId) : nullptr;
}

QVDISPLAYEDINFO UserRoster::displayedInfo(uint64_t userId) const {
  const UserValueGroup* group = find(userId);
  return group ? group->toDisplayedInfo() : QVDISPLAYEDINFO{{.id = userId}};
}

std::string UserRoster::nickOf(uint64_t userId) const {
  const UserValueGroup* group = find(userId);
  return group ? group->shownNick() : std::string();
}

int UserRoster::realSeatOf(uint64_t userId) const {
  const UserValueGroup* group = find(userId);
  return group ? group->seat : Unset;
}

uint64_t UserRoster::userAtRealSeat(int seat) const {
  // Unset has to be turned away here, or it would match a listed user who has no seat.
  if (!isSeat(seat)) return 0;
  for (const auto& [userId, group] : groups_) {
    if (group.seat == seat) return userId;
  }
  return 0;
}

int UserRoster::localSeatOf(uint64_t userId, int referenceSeat) const {
  const int seat = realSeatOf(userId);
  return isSeat(seat) && isSeat(referenceSeat) ? seatDistance(referenceSeat, seat) : Unset;
}

uint64_t UserRoster::userAtLocalSeat(int localSeat, int referenceSeat) const {
  return isSeat(localSeat) && isSeat(referenceSeat) ? userAtRealSeat(seatAfter(referenceSeat, localSeat)) : 0;
}

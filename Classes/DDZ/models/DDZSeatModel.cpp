/*
 * Maps real seats to users and rotates them so that the local player gets screen seat 0, which
 * needs setMyUserId to run before his seat arrives.
 */
#include "DDZ/models/DDZSeatModel.h"

namespace {

constexpr int Seats = 3;

}  // namespace

void DDZSeatModel::reset() {
  myRealSeat_ = -1;
  seats_.clear();
}

int DDZSeatModel::topoOf(int realSeat) const {
  // Until my seat is known the real seat comes back unrotated. Adding Seats lifts a negative
  // remainder: with me on 2, seat 0 gives -2, then 1.
  if (myRealSeat_ < 0) return realSeat;
  return ((realSeat - myRealSeat_) % Seats + Seats) % Seats;
}

// A seat that the table does not have would give a screen seat that no view has.
void DDZSeatModel::setRealSeatUser(int realSeat, uint64_t userId) {
  if (realSeat < 0 || realSeat >= Seats) return;
  seats_[realSeat] = userId;
  if (userId == myUserId_) {
    myRealSeat_ = realSeat;
    // My seat fixes the rotation for everyone, so all seats known so far, mine included, are
    // announced now.
    for (const auto& [seat, user] : seats_) notifyRealSeat(seat, user);
  } else if (myRealSeat_ >= 0) {
    notifyRealSeat(realSeat, userId);
  }
}

void DDZSeatModel::notifyRealSeat(int realSeat, uint64_t userId) {
  DDZSEAT seat{userId, realSeat, topoOf(realSeat)};
  dispatchEvent("DDZ_NTF_SEAT", &seat);
}

int DDZSeatModel::getRealSeat(uint64_t userId) const {
  for (const auto& [seat, user] : seats_) {
    if (user == userId) return seat;
  }
  return -1;
}

int DDZSeatModel::getTopoSeat(uint64_t userId) const {
  const int seat = getRealSeat(userId);
  return myRealSeat_ < 0 || seat < 0 ? -1 : topoOf(seat);
}

DDZSEAT DDZSeatModel::getSeat(uint64_t userId) const {
  const int seat = getRealSeat(userId);
  if (seat < 0) return {};
  return {userId, seat, topoOf(seat)};
}

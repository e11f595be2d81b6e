#pragma once

#include <cstdint>
#include <map>

#include "DDZ/DDZRecords.h"
#include "DDZ/models/DDZModel.h"

// Who sits at each real seat, and so where each player shows on the screen. Changes are announced by "DDZ_NTF_SEAT".
class DDZSeatModel : public DDZModel {
 public:
  DDZSeatModel() : DDZModel("DDZSeatModel") {}

  // Keeps my user id.
  void reset() override;

  uint64_t getMyUserId() const { return myUserId_; }
  void setMyUserId(uint64_t userId) { myUserId_ = userId; }
  int getMyRealSeat() const { return myRealSeat_; }

  // Seats that arrive before mine are announced once mine does. Seats outside 0-2 are ignored.
  void setRealSeatUser(int realSeat, uint64_t userId);
  void notifyRealSeat(int realSeat, uint64_t userId);

  // -1 for a user without a seat.
  int getRealSeat(uint64_t userId) const;
  // -1 while his seat or mine is unknown.
  int getTopoSeat(uint64_t userId) const;
  // {0, -1, -1} for a user without a seat.
  DDZSEAT getSeat(uint64_t userId) const;

 private:
  int topoOf(int realSeat) const;

  uint64_t myUserId_ = 0;
  int myRealSeat_ = -1;
  std::map<int, uint64_t> seats_;
};

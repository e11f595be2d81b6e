#pragma once

#include <cstdint>

#include "records/DisplayedInfo.h"
#include "records/Unset.h"
#include "records/User.h"

// All that is known of one user.
struct UserValueGroup {
  enum Identity { Player = 1, Spectator = 2 };

  QVDISPLAYEDINFO toDisplayedInfo() const;
  // Its nick, or its id for a user who has none.
  std::string shownNick() const;

  uint64_t userId = 0;
  QVUSERINFO userInfo;
  QVGAMEINFO gameInfo;
  int seat = Unset;  // His real seat.
  int identity = Player;
};

#pragma once

#include <cstdint>
#include <string>

// A player whom I invited.
struct QVINVITEITEM {
  uint64_t userid = 0;
  int games = 0;
  int totalgames = 0;  // Needed for the reward.
  std::string nick;
};

struct QVINVITECUMULATEINFO {
  int num = 0;  // Players invited.
  int64_t rewardedmoney = 0;
};

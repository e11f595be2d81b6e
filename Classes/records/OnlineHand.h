#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Unset.h"

// The last answer that I sent, kept so that it can be sent again after a reconnection.
struct QVMYOPTION {
  int option = Unset;
  int value = Unset;
  int automatic = Unset;
  std::vector<int> cards;
};

// A move of mine that the table shows before the server has confirmed it: the payload of "SHOW_MY_PLAY_OPTION".
struct QVMYPLAYOPTION {
  int type = Unset;
  std::vector<int> cards;
  bool doubleKill = false;
};

// One player's totals over a series of hands.
struct RESULTALLITEM {
  uint64_t userId = 0;
  std::string nick;
  int points = 0;
  int burns = 0;
  int stifled = 0;
  int group = 0;  // The score that his team earned together.
  int seat = 0;   // His real seat.
  int64_t money = 0;
};

struct RESULTTEAM {
  int side = 0;  // 0 when its members sit on even real seats, 1 on odd ones.
  int points = 0;
  int burns = 0;
  int stifled = 0;
  int group = 0;
  int score = 0;  // The sum of the four above.
  std::vector<RESULTALLITEM> members;
};

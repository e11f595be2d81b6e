#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One grade of the wheel.
struct QVROZAZETYPEINFO {
  int type = 0;
  int costid = 0;
  int costnum = 0;
  std::string tip;          // The model fills it.
  int64_t interval = 0;     // Seconds between free draws.
  int64_t lefttime = 0;     // Seconds until the next one.
  std::vector<int> awards;  // The `seq` of each of its items.
};

struct QVROZAZEITEM {
  int seq = 0;
  int id = 0;
  int num = 0;
};

// One past draw.
struct QVROZAZERECORD {
  int time = 0;
  std::string cost;
  std::string awards;
};

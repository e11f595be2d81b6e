#pragma once

#include <cstdint>
#include <vector>

#include "records/Compete.h"

// Where a running competition stands.
struct QVCOMPETESCHEDULE {
  int processid = 0;
  int games = 0;
  bool riseinrank = false;
  bool playing = false;
};

// How a stage, or the whole competition, ended for me.
struct QVCOMPETERESULT {
  uint64_t userid = 0;
  int rank = 0;
  int score = 0;
  int type = 0;  // 2 promoted to the next stage, 3 the final ranking.
  std::vector<QVCMPEPROP> rewards;
  bool bust = false;
};

// One row of the standings.
struct QVCOMPETERANK {
  uint64_t userid = 0;
  int rank = 0;
  int score = 0;
};

#pragma once

#include <vector>

#include "records/Replay.h"
#include "web/WebResult.h"

// All three are empty unless the code is 0.

struct GetGameVideoListResult : WebResult {
  std::vector<QVPLAYBACKCONFIG> items;
  int maxnum = 0;  // The most hands that the server keeps.
};

// Only what it takes to download the hand and to set its table up.
struct GetGameVideoResult : WebResult, QVPLAYBACKCONFIG {};

struct GetVideoAbstractResult : WebResult, QVPLAYBACKCONFIG {};

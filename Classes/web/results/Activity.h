#pragma once

#include <vector>

#include "records/Activity.h"
#include "records/Share.h"
#include "web/WebResult.h"

// The lists are empty unless the code is 0.
struct GetActivityResult : WebResult {
  int popupid = 0;
  int popup = 0;
  std::vector<QVACTIVITYINFO> activities;
  std::vector<QVHALLACTIVITY> hallshows;
};

struct ShareInfoResult : WebResult, QVSHAREINFO {};

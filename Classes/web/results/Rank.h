/*
 * Rank lists that inherit RANKINFORESULT beside WebResult, so the fields of both are read
 * directly.
 */
#pragma once

#include <vector>

#include "records/Rank.h"
#include "web/WebResult.h"

struct GetRankResult : WebResult, RANKINFORESULT {
  int ranktype = 0;
  std::vector<RANKUSERINFO> users;
};

struct GetMobileFeeRankResult : WebResult, RANKINFORESULT {
  int page = 0;
  int totalpage = 0;
  std::vector<RANKUSERINFO> users;
};

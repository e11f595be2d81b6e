/*
 * Holds the replies for the mobile fee matches: info, applying, joining, changing table, prizes
 * won and their exchange.
 */
#pragma once

#include <string>
#include <vector>

#include "records/MobileFee.h"
#include "records/Room.h"
#include "web/WebResult.h"

struct MobileFeeInfoResult : WebResult, QVMOBILEFEEINFO {};

struct MobileFeeApplyResult : WebResult {
  int applycost = 0;
};

struct MobileFeeJoinResult : WebResult {
  PKROOM room;
};

struct MobileFeeChangeTableResult : WebResult, PKMATCHINFO {};

// One page of the prizes won.
struct MobileFeeRewardPageResult : WebResult {
  int minrank = 0;
  // page and totalpage place this part within the whole list; rewards holds the entries of this
  // page alone.
  int page = 0;
  int totalpage = 0;
  std::vector<MOBILEFEEREWARDVO> rewards;
};

struct MobileFeeRewardInfoResult : MobileFeeRewardPageResult {
  int totalfee = 0;
};

// Its prizes count tickets in their `fee`.
struct MobileFeeRewardInfoNewResult : MobileFeeRewardPageResult {
  int avail_ticket = 0;
  int curr_time = 0;
};

struct MobileFeeExchangeResult : WebResult {
  std::string orderid;
  int status = 0;
};

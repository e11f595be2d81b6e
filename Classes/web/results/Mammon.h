/*
 * Holds the replies for the Mammon config, deposits, draws and records.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/Mammon.h"
#include "web/WebResult.h"

// Being a std::map, awardsets holds one set per seq and iterates in ascending order, whatever the
// order in the reply.
struct MammonConfigResult : WebResult {
  std::vector<QVMAMMONCONFIG> items;
  std::map<int, QVMAMMONITEMS> awardsets;  // By seq.
  std::string url;
  int ver = 0;
};

struct MammonDepositResult : WebResult {
  int depositmoney = 0;       // Deposited now.
  int winmoney = 0;           // Offered.
  int totaldepositmoney = 0;  // All deposits.
  int64_t money = 0;          // The player's beans afterwards.
};

struct MammonDrawResult : WebResult {
  int awards = 0;
  int cost = 0;
};

struct MammonRecordResult : WebResult {
  std::vector<QVMAMMONRECORDINFO> items;
};

/*
 * Holds the replies for family welfare and for the exchange of props and family copper.
 */
#pragma once

#include <map>
#include <vector>

#include "records/Family.h"
#include "web/WebResult.h"

struct FamilyWelfareInfoResult : WebResult, QVFAMILYWELFARE {};

struct FamilyWelfareRewardResult : WebResult {
  std::vector<QVPROPITEMNUM> rewardlist;
};

struct FamilyExchangeConfigResult : WebResult {
  std::vector<QVFAMILYEXCHANGE> exchangeconfig;
  int minfamilycopper = 0;
};

struct FamilyExchangeShopResult : WebResult {
  std::vector<QVFAMILYSHOPITEM> items;
  int familylevel = 0;
  int familycopper = 0;
};

// Brings the items and familylevel of FamilyExchangeShopResult as well, so an exchange can refresh
// the shop without another request.
struct FamilyExchangePropResult : WebResult {
  std::vector<QVFAMILYSHOPITEM> items;
  int familylevel = 0;
  FamilyStanding memberinfo;
  std::vector<QVPROPITEMNUM> props;
};

struct FamilyExchangeCopperResult : WebResult {
  int familycopper = 0;
  std::map<int, int> leftnums;  // What is left of each prop that was given.
};

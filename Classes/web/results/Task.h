#pragma once

#include <vector>

#include "records/Prop.h"
#include "records/Task.h"
#include "web/WebResult.h"

struct TaskResult : WebResult {
  std::vector<TASKITEM> items;
  int vippoint = 0;
  int charmpoint = 0;
};

struct TaskRewardResult : TaskResult {
  std::vector<TASKREWARD> rewards;  // What was granted.
};

struct GetMoneyResult : WebResult {
  std::vector<QVGETMONETITENINFO> items;
};

// Beans granted for taking up one of the offers.
struct FreeMoneyResult : WebResult {
  int money = 0;
};

struct ShareRewardsResult : FreeMoneyResult {};
struct ChargeRewardsResult : FreeMoneyResult {};
struct GoodCommonResult : FreeMoneyResult {};

// What a bankrupt player gets for sharing.
struct FreeMoneyBrokeCfgResult : WebResult {
  std::vector<QVPROPCOSTINFO> proplist;
};

struct FreeMoneyBrokeRewardResult : FreeMoneyBrokeCfgResult {};

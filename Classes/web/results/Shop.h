#pragma once

#include <cstdint>
#include <vector>

#include "records/Member.h"
#include "records/Shop.h"
#include "web/WebResult.h"

struct ShopInfoResult : WebResult, QVSHOPCONFIG {
  int needupdate = 0;  // Not 0 when the caller's version is out of date.
  int type = 0;
};

// A purchase with coins or beans. Even a refusal may bring a newer configuration of the shop; the other fields are
// empty unless the code is 0.
struct PurchaseResult : WebResult, QVSHOPCONFIG {
  bool hascfg = false;
  int coin = 0;  // The player's coins afterwards.
  int64_t cost = 0;
  int type = 0;  // Paid in 1 coins, 2 beans.
};

struct ShopBuyItemResult : PurchaseResult {
  std::vector<QVGOTPROPITEMINFO> props;
};

struct VipBuyResult : PurchaseResult {
  bool istrivalup = false;
  QVMEMBERINFO vipinfo;
  std::vector<QVPROPNUM> props;
};

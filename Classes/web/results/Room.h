#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Room.h"
#include "web/WebResult.h"

struct EnterRoomResult : WebResult {
  int status = 0;
  int roomid = 0;
  int64_t money = 0;
  int matchtype = 0;
  PKROOM roominfo;
};

struct GetRoomInfoResult : WebResult {
  std::vector<PKROOM> rooms;
};

struct FreeChargeResult : WebResult {
  int64_t presentmoney = 0;  // Beans granted now.
  int totaltimes = 0;
  int times = 0;
};

// Whether a losing streak earns the player an offer.
struct WinlessCheckResult : WebResult {
  int popup = 0;
  int lessnum = 0;
  int purchasenum = 0;
  std::string updatetime;
};

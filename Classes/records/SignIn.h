#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Prop.h"

// One step of the rewards for signing in.
struct QVSIGNMONEY {
  int step = 0;
  int64_t money = 0;
  std::vector<QVPROPNUM> props;
};

struct QVSIGNINFO {
  bool limit = false;
  std::string limitdesc;
  int signdays = 0;
  int resignleftday = 0;  // Late sign-ins still allowed.
  int maxreward = 0;
  std::string time;
  int firstday = 1;             // The first day of the month that counts: days before the account are not missed.
  std::vector<int> signdetail;  // The calendar.
  std::vector<QVSIGNMONEY> moneylist;
};

// What one sign-in granted.
struct QVSIGNDATA {
  int64_t money = 0;
  int signday = 0;
  std::vector<int> rewardlist;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Prop.h"

// One grade at which the deposits can be drawn.
struct QVMAMMONCONFIG {
  int type = 0;
  int depositmoney = 0;  // The player's deposits; the same in every grade.
  int cost = 0;
  std::vector<int> awards;  // The `seq` of each of its award sets.
};

struct QVMAMMONITEM {
  int id = 0;
  int num = 0;
};

// One award set.
struct QVMAMMONITEMS {
  int seq = 0;
  std::vector<QVMAMMONITEM> items;
};

// One past deposit or draw.
struct QVMAMMONRECORDINFO {
  int type = 0;
  int64_t num = 0;
  int64_t depositmoney = 0;
  std::string time;
  std::vector<QVPROPNUM> awards;
};

// The payload of "NTF_MAMMON_TIP_DIALOG" and "EVT_MAMMON_DEPOSIT".
struct QVMAMMONDEPOSIT {
  int roomid = 0;
  int winmoney = 0;
};

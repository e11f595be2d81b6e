#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Prop.h"

struct QVMAIL {
  std::string id;
  int status = 0;
  std::string title;
  bool hasattach = false;
  bool gotattach = false;  // The attachment has been taken.
  int64_t fromid = 0;
  int64_t toid = 0;
  std::string senddate;  // "%Y-%m-%d %H:%M:%S"
  std::string outdate;
  // The list leaves the rest out; it comes with the mail's detail.
  int type = 0;
  std::string content;
  std::vector<QVPROPNUM> attach;
  std::string extra;
  bool hasdetail = false;
  std::string btntxt;  // The caption of its action button.
};

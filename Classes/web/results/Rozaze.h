#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/Prop.h"
#include "records/Rozaze.h"
#include "web/WebResult.h"

struct RozazeConfigResult : WebResult {
  std::map<int, QVROZAZETYPEINFO> grades;     // By type.
  std::map<int, QVROZAZEITEM> items;          // By seq.
  std::map<int, std::vector<int>> multiples;  // By type.
  std::string url;
  int ver = 0;
};

// One draw. Empty unless the code is 0.
struct RozazeResult : WebResult {
  int awards = 0;  // The seq of the item drawn.
  int costid = 0;
  int costnum = 0;
  int multiple = 1;
  std::vector<QVPROPNUM> props;
};

struct RozazeRecordResult : WebResult {
  std::vector<QVROZAZERECORD> items;
};

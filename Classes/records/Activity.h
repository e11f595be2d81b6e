#pragma once

#include <string>

#include "Engine/core/Value.h"

// Where an activity or a banner leads.
struct QVLINKINFO {
  int contenttype = 0;
  int outerlinktype = 0;
  std::string content;
  int fstlevel = 0;
  int sndlevel = 0;
  engine::ValueMap extra;
};

struct QVACTIVITYINFO {
  int id = 0;
  int showtype = 0;  // 1 a notice, 2 an activity.
  int showlevel = 0;
  std::string title;
  std::string url;
  std::string alias;
  QVLINKINFO link;
};

// One banner of the hall.
struct QVHALLACTIVITY {
  std::string title;
  std::string url;
  QVLINKINFO link;
  int showlevel = 0;
};

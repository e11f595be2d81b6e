#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Prop.h"

// The exclusive gift pack.
struct QVPEXCLUSIVEGIFTCONFIG {
  bool rewardvalid = false;  // It can be claimed now.
  std::vector<QVPROPNUM> props;
  std::string desc;
};

// What claiming the pack granted.
struct QVPEXCLUSIVEGIFTREWARD {
  bool rewardvalid = false;
  std::vector<QVPROPCOSTINFO> props;
};

// A surprise gift that has appeared during play.
struct QVGAMESURPISECONF {
  std::string desc;
  std::string id;
  int64_t used = 0;
  int64_t total = 0;
  std::vector<QVPROPNUM> proplist;
};

// The state of the magic bean, a timed bonus.
struct QVMAGICBEANINFO {
  bool status = false;  // It is active.
  int validtime = 0;    // Seconds.
  std::string description;
};

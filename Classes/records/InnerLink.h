#pragma once

#include <string>

#include "Engine/core/Value.h"

// A link to a place inside the app: the payload of "EVT_INNER_LINK".
struct QVINNERLINK {
  int type = -1;  // -1 leads nowhere.
  int fstlevel = 0;
  int sndlevel = 0;
  std::string other;  // By type: a serialised record, a JSON text or an address.
  engine::ValueMap extra;
};

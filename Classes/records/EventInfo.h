#pragma once

#include <string>

#include "Engine/core/Value.h"

// An event to dispatch later, such as the step that follows identity verification. An empty name means none.
struct QVEVENTINFO {
  std::string name;
  engine::ValueMap values;
};

#pragma once

#include <algorithm>

#include "Engine/core/Random.h"

namespace util {

class RandomUtil {
 public:
  // Uniform between the two ends, which are included and may come in either order.
  static int RandomNumber(int a, int b) { return a == b ? a : engine::random::between(std::min(a, b), std::max(a, b)); }
};

}  // namespace util

#pragma once

#include <cstdint>
#include <limits>

namespace util {

// The sum of two counts, which stops at the type's limits: what the server sends may lie anywhere in the type.
inline int64_t addSaturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace util

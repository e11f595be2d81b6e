#pragma once

#include <cstdint>
#include <map>

#include "Engine/core/Clock.h"
#include "models/Lookup.h"

// When each of my balances, by currency or prop id, was last set. It keeps a figure that was read before that moment
// from overwriting the newer one.
class FigureStamps {
 public:
  // Whether a figure read at the device time `stamp` (0: unknown) may be applied. If so, it counts as set now.
  bool accept(int id, uint64_t stamp) {
    if (stamp != 0 && stamp < setAt_[id]) return false;
    touch(id);
    return true;
  }
  void touch(int id) { setAt_[id] = engine::clock::nowSeconds(); }
  int64_t secondsSince(int id) const { return engine::clock::nowSeconds() - static_cast<int64_t>(valueOr(setAt_, id)); }

 private:
  std::map<int, uint64_t> setAt_;
};

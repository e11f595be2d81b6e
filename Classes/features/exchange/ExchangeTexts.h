#pragma once

#include <string>

#include "util/Format.h"

namespace exchange {

// An amount in the currency of an exchange's cost type: 1 tickets, 2 beans, 3 codes; empty for any other type.
inline std::string costText(int costType, int amount) {
  switch (costType) {
    case 1: return util::str_format("%d兑换券", amount);
    case 2: return util::str_format("%d游戏豆", amount);
    case 3: return util::str_format("%d兑换码", amount);
    default: return "";
  }
}

// The same after a caption, or empty.
inline std::string captioned(const char* caption, int costType, int amount) {
  const std::string cost = costText(costType, amount);
  return cost.empty() ? cost : caption + cost;
}

}  // namespace exchange

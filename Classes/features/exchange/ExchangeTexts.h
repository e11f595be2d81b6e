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

// What is left of a good: "不限量" for one that never runs out, "已兑完" when none is left.
inline std::string stockOf(bool unlimited, int countLeft) {
  if (unlimited) return "不限量";
  if (countLeft <= 0) return "已兑完";
  return util::str_format("剩余：%d", countLeft);
}

}  // namespace exchange

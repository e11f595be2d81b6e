#pragma once

#include "game/rules/cards/RuleCardPattern.h"

// Opening the point (开点): a seat's open-point play stands unbeaten, and it then leads its 4s.
class RuleCardsOpenPoint {
 public:
  // roundMax is the seat's own standing play.
  static bool playTwiceOpened(bool is_goki_mode, bool hasDoor, const QVCARDPATTERN& roundMax,
                              const QVCARDPATTERN& play) {
    return is_goki_mode && hasDoor && RuleCardPattern::isOpenPattern(roundMax) && play.value_other == CardValue::Four;
  }
};

#pragma once

#include "records/Unset.h"

// A play, told by its counts. As it is initialised here it is the play of no cards; the empty table of a new round
// is RuleCardPattern::getPatternClear().
struct QVCARDPATTERN {
  int cnt_total = 0;
  int cnt_r_joker = 0;  // Big (red) jokers.
  int cnt_b_joker = 0;  // Small (black) jokers.
  int cnt_value2 = 0;
  int cnt_other = 0;  // Plain cards; in a formatted pattern, the 2s too.
  int value_other = Unset;
  bool is_value_same = true;

  bool isClear() const { return cnt_total == Unset; }
  bool isEmpty() const { return cnt_total <= 0; }
  bool hasJoker() const { return cnt_r_joker > 0 || cnt_b_joker > 0; }

  bool operator==(const QVCARDPATTERN&) const = default;
};

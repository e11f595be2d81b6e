/*
 * Sums up cards as a pattern, sorts patterns into kinds and decides which play beats which. Cards
 * are first counted raw, then formatted so that 2s rank as the plain cards they accompany;
 * comparisons work on the formatted form. Several answers also depend on the switches, which
 * configure() sets for a play type, so the same pattern can be unbeatable at one table and
 * beatable at another.
 */
#include "game/rules/cards/RuleCardPattern.h"

#include <algorithm>

#include "Engine/core/Ref.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "records/PlayType.h"

using namespace CardValue;

namespace {

constexpr int SixDeckBigJokers = 6;

// The defaults suit a table with four big jokers; configure() changes only what differs from them.
struct Switches {
  int redJokerNum = 4;
  bool redJokerIsMax = true;
  bool enableDoubleKill = false;
  int lastPlayValue = Three;
  bool pointOpenWithValue4 = true;
  int minTriBackValue = Five;
  std::vector<int> unattachableValues{Three, Four};
  std::vector<int> unsliptableValues{Three, Four};
  std::vector<int> untributableValues{Three, Four};
};

Switches& switches() { return engine::immortal<Switches>(); }

bool contains(const std::vector<int>& values, int value) { return std::ranges::find(values, value) != values.end(); }

void restrictValues(const std::vector<int>& values) {
  RuleCardPattern::setUnattachableValues(values);
  RuleCardPattern::setUnsliptableValues(values);
  RuleCardPattern::setUntributableValues(values);
}

// Lowers the total along with the joker count, so that the two sizes can still be compared.
QVCARDPATTERN withoutBigJokers(QVCARDPATTERN pattern, int count) {
  pattern.cnt_total -= count;
  pattern.cnt_r_joker -= count;
  return pattern;
}

bool killsBigJokers(const QVCARDPATTERN& play, const QVCARDPATTERN& led) {
  return led.cnt_r_joker > 0 && play.cnt_r_joker >= 2 * led.cnt_r_joker;
}

// Both are formatted.
bool beatsCardForCard(const QVCARDPATTERN& play, const QVCARDPATTERN& led) {
  // Sizes must match, and each small joker led needs a big joker of its own. Big jokers still in
  // the led play cannot be beaten here; isBigger() cancels them beforehand where the rules allow
  // it.
  if (play.cnt_total != led.cnt_total || led.cnt_r_joker > 0 || play.cnt_r_joker < led.cnt_b_joker) return false;
  // A play of jokers alone has no plain value to compare and outranks whatever plain cards were
  // led.
  return play.cnt_other == 0 || play.value_other > led.value_other;
}

}  // namespace

QVCARDPATTERN RuleCardPattern::getPatternOrignal(const Cards& cards) {
  QVCARDPATTERN pattern{.cnt_total = static_cast<int>(cards.size())};
  for (int id : cards) {
    const int value = RuleCard::getCardValue(id);
    if (value == BigJoker) {
      ++pattern.cnt_r_joker;
    } else if (value == SmallJoker) {
      ++pattern.cnt_b_joker;
    } else if (value == Two) {
      ++pattern.cnt_value2;
    } else if (pattern.value_other == Unset) {
      pattern.value_other = value;
    } else if (pattern.value_other != value) {
      // Two plain values make no play. Counting stops here, so later jokers and 2s end up in
      // cnt_other; check isDefinedPattern() before relying on the counts.
      pattern.is_value_same = false;
      break;
    }
  }
  pattern.cnt_other = pattern.cnt_total - pattern.cnt_r_joker - pattern.cnt_b_joker - pattern.cnt_value2;
  return pattern;
}

// One King with one 2 becomes two Kings. Formatting twice changes nothing, as cnt_value2 is 0
// after the first time.
QVCARDPATTERN RuleCardPattern::getPatternFormatted(QVCARDPATTERN pattern) {
  if (pattern.is_value_same && pattern.cnt_value2 > 0) {
    if (pattern.cnt_other == 0) pattern.value_other = Two;
    pattern.cnt_other += pattern.cnt_value2;
    pattern.cnt_value2 = 0;
  }
  return pattern;
}

bool RuleCardPattern::isGokiPattern(const QVCARDPATTERN& pattern) {
  if (!isDefinedPattern(pattern)) return false;
  // Any joker makes a goki play, except that under double kill a play with a big joker is none.
  if (pattern.hasJoker()) return !switches().enableDoubleKill || pattern.cnt_r_joker == 0;
  const QVCARDPATTERN formatted = getPatternFormatted(pattern);
  return isGokiGroup(formatted.value_other, formatted.cnt_other);
}

bool RuleCardPattern::isGokiGroup(int value, int count) {
  // Fewest cards needed for 10, J, Q, K, A and 2. The range test comes first, so the index stays
  // inside the array.
  static constexpr std::array FewestFromTen{5, 4, 3, 2, 2, 1};
  return value >= Ten && value <= Two && count >= FewestFromTen[value - Ten];
}

// Expects the raw pattern: formatting would hide a 2 among the plain cards. The test against Two
// catches 2s that are already formatted.
bool RuleCardPattern::isOpenPattern(const QVCARDPATTERN& pattern) {
  return isGokiPattern(pattern) && pattern.value_other != Two && !pattern.hasJoker() && pattern.cnt_value2 == 0;
}

bool RuleCardPattern::hasOpenPattern(const ValueCounts& counts) {
  for (int value = Ten; value <= Ace; ++value) {
    if (isGokiGroup(value, counts[value])) return true;
  }
  return false;
}

// Of N big jokers, k can be killed while N - k >= 2k, that is up to N / 3. With four, one can be
// killed and two cannot; with six, two can and three cannot.
bool RuleCardPattern::isMax(const QVCARDPATTERN& pattern) {
  // Where two big jokers kill one, a play is safe once too few of them are left to kill it.
  const int beatable = isRedJokerMax() ? 0 : switches().redJokerNum / 3;
  return isDefinedPattern(pattern) && pattern.cnt_r_joker > beatable;
}

bool RuleCardPattern::isDoubleKill(const QVCARDPATTERN& pattern) {
  return switches().enableDoubleKill && isMax(pattern);
}

// Looks at the big jokers only; whether the rest of the follow wins is for isBigger() to say.
bool RuleCardPattern::isDoubleKill(const QVCARDPATTERN& led, const QVCARDPATTERN& follow) {
  return switches().enableDoubleKill && killsBigJokers(follow, led);
}

bool RuleCardPattern::isWithRedJoker(const QVCARDPATTERN& pattern) {
  return pattern.cnt_r_joker > 0 && !isMax(pattern);
}

bool RuleCardPattern::isHaveJokerByNum(const Cards& cards, int n) {
  return counting::jokers(RuleCardsPower::getCardCount(cards)) >= n;
}

bool RuleCardPattern::isBigger(const QVCARDPATTERN& play, const QVCARDPATTERN& led) {
  if (!isDefinedPattern(play)) return false;
  // A kill strikes out the led big jokers and twice as many from the play, then the rest is
  // compared card for card. Two Kings and a big joker against two Aces and two big jokers leave
  // two Kings against two Aces, so the Aces win. Two big jokers on a single one leave nothing on
  // either side, which also counts as beaten.
  const int killed = !isRedJokerMax() && killsBigJokers(play, led) ? led.cnt_r_joker : 0;
  return beatsCardForCard(withoutBigJokers(getPatternFormatted(play), 2 * killed),
                          withoutBigJokers(getPatternFormatted(led), killed));
}

void RuleCardPattern::reset() { switches() = {}; }

void RuleCardPattern::configure(int playType, bool doubleKill) {
  // Switches outlive a table, so those of the previous one must go first. A play type without a
  // case keeps the defaults.
  reset();
  switch (playType) {
    case PlayType::Classic:
    case PlayType::Qingdao:
      setLastPlayValue(Unset);
      restrictValues({});
      setPointOpenWithValue4(false);
      break;
    case PlayType::FirstOut:
      restrictValues({Three});
      setPointOpenWithValue4(false);
      setMinTriBackValue(Four);
      break;
    case PlayType::SixDecks:
      setRedJokerIsMax(false);
      setRedJokerNum(SixDeckBigJokers);
      break;
  }
  // Comes last because switching it on must override the redJokerIsMax chosen above.
  setEnableDoubleKill(doubleKill);
}

void RuleCardPattern::setRedJokerNum(int count) { switches().redJokerNum = count; }
bool RuleCardPattern::isSixDecks() { return switches().redJokerNum == SixDeckBigJokers; }

void RuleCardPattern::setRedJokerIsMax(bool on) { switches().redJokerIsMax = on; }
bool RuleCardPattern::isRedJokerMax() { return switches().redJokerIsMax; }

void RuleCardPattern::setEnableDoubleKill(bool on) {
  switches().enableDoubleKill = on;
  // Double kill needs big jokers that can be beaten. Switching it off does not restore
  // redJokerIsMax; reset() does.
  if (on) setRedJokerIsMax(false);
}

void RuleCardPattern::setLastPlayValue(int value) { switches().lastPlayValue = value; }
// Without the first test, a pattern with no plain value would match a switch that is turned off.
bool RuleCardPattern::isLastPlayValue(int value) { return value != Unset && value == switches().lastPlayValue; }

void RuleCardPattern::setPointOpenWithValue4(bool on) { switches().pointOpenWithValue4 = on; }
bool RuleCardPattern::isPointOpenWithValue4() { return switches().pointOpenWithValue4; }

void RuleCardPattern::setMinTriBackValue(int value) { switches().minTriBackValue = value; }
int RuleCardPattern::getMinTriBackValue() { return switches().minTriBackValue; }

void RuleCardPattern::setUnattachableValues(std::vector<int> values) {
  switches().unattachableValues = std::move(values);
}
bool RuleCardPattern::isUnattachableValue(int value) { return contains(switches().unattachableValues, value); }

void RuleCardPattern::setUnsliptableValues(std::vector<int> values) {
  switches().unsliptableValues = std::move(values);
}
bool RuleCardPattern::isUnsliptableValue(int value) { return contains(switches().unsliptableValues, value); }

void RuleCardPattern::setUntributableValues(std::vector<int> values) {
  switches().untributableValues = std::move(values);
}
bool RuleCardPattern::isUntributableValue(int value) { return contains(switches().untributableValues, value); }

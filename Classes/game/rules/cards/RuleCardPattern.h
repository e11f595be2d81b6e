#pragma once

#include <vector>

#include "records/Card.h"
#include "records/CardPattern.h"

// What a set of cards is as a play, and whether it beats another. Also holds the process-wide rule switches, which
// whoever configures a table sets before the deal and every rule, hint and computer move reads.
class RuleCardPattern {
 public:
  // The cards counted as they are.
  static QVCARDPATTERN getPatternOrignal(const Cards& cards);
  // With the 2s merged into the plain cards; 2s alone have the value Two.
  static QVCARDPATTERN getPatternFormatted(QVCARDPATTERN pattern);
  static QVCARDPATTERN getPatternFormatted(const Cards& cards) { return getPatternFormatted(getPatternOrignal(cards)); }
  // The empty table of a new round.
  static constexpr QVCARDPATTERN getPatternClear() { return {Unset, Unset, Unset, Unset, Unset, Unset, false}; }

  static bool isDefinedPattern(const QVCARDPATTERN& pattern) { return pattern.is_value_same; }
  static bool isDefinedPattern(const Cards& cards) { return isDefinedPattern(getPatternOrignal(cards)); }
  // Large enough to challenge the opposite seat (够级).
  static bool isGokiPattern(const QVCARDPATTERN& pattern);
  static bool isGokiPattern(const Cards& cards) { return isGokiPattern(getPatternOrignal(cards)); }
  // Whether so many cards of one value, with no joker, are a goki play.
  static bool isGokiGroup(int value, int count);
  // A goki play of plain cards alone.
  static bool isOpenPattern(const QVCARDPATTERN& pattern);
  static bool hasOpenPattern(const ValueCounts& counts);
  // Unbeatable.
  static bool isMax(const QVCARDPATTERN& pattern);
  static bool isMax(const Cards& cards) { return isMax(getPatternOrignal(cards)); }
  static bool isDoubleKill(const QVCARDPATTERN& pattern);
  static bool isDoubleKill(const Cards& cards) { return isDoubleKill(getPatternOrignal(cards)); }
  static bool isDoubleKill(const QVCARDPATTERN& led, const QVCARDPATTERN& follow);
  // Holds a big joker and can still be beaten.
  static bool isWithRedJoker(const QVCARDPATTERN& pattern);
  static bool isHaveJokerByNum(const Cards& cards, int n);

  static bool isBigger(const QVCARDPATTERN& play, const QVCARDPATTERN& led);
  // The big jokers that an answer spends on the jokers of a play: one for each small joker, two for each big one.
  static int bigJokersToAnswer(const QVCARDPATTERN& led) { return led.cnt_b_joker + 2 * led.cnt_r_joker; }

  // Restores every switch to its default.
  static void reset();
  // Resets the switches and sets those of a PlayType.
  static void configure(int playType, bool doubleKill);

  static void setRedJokerNum(int count);
  // Six decks are in play exactly when there are six big jokers.
  static bool isSixDecks();
  // Any play with a big joker is unbeatable, and a follow must match the count.
  static void setRedJokerIsMax(bool on);
  static bool isRedJokerMax();
  // Switching it on also switches redJokerIsMax off.
  static void setEnableDoubleKill(bool on);
  // The value that may only be led as a seat's last cards; Unset for none.
  static void setLastPlayValue(int value);
  static bool isLastPlayValue(int value);
  static void setPointOpenWithValue4(bool on);
  static bool isPointOpenWithValue4();
  // The lowest value that the automatic tribute back prefers.
  static void setMinTriBackValue(int value);
  static int getMinTriBackValue();
  // Values that may not be played together with 2s or jokers.
  static void setUnattachableValues(std::vector<int> values);
  static bool isUnattachableValue(int value);
  // Values whose cards must all be played at once.
  static void setUnsliptableValues(std::vector<int> values);
  static bool isUnsliptableValue(int value);
  // Values that may not be given as tribute.
  static void setUntributableValues(std::vector<int> values);
  static bool isUntributableValue(int value);
};

#pragma once

#include <vector>

#include "records/Card.h"
#include "records/CardPattern.h"

// The plays that the hint button cycles through, the cheapest first. Cards are picked in the order of the hand, so
// one hand always gives the same hints.
class IntelliPlay {
 public:
  using Hints = std::vector<Cards>;

  // For a free lead; lastMax is the play that won the previous round.
  static Hints getPlayPromptCardId(const Cards& hand, bool pointNotOpened, bool burning, const QVCARDPATTERN& lastMax);
  // The plays that beat roundMax.
  static Hints getBeatPromptCardId(const Cards& hand, const QVCARDPATTERN& roundMax, bool burning, bool pointNotOpened);

  // After the play, the jokers that are left can still carry the burn to its end.
  static bool isBeatBurn(const Cards& hand, const Cards& play);
  // The hand holds a goki group of plain cards.
  static bool isHaveGoKiPattern(const Cards& hand);
  // The hand can go out in one play, not counting 3s that have to come last.
  static bool isLastHandCard(const Cards& hand);
};

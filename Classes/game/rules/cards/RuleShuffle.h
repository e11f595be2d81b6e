#pragma once

#include "records/Card.h"

// Makes the shuffled pile of a new hand.
class RuleShuffle {
 public:
  // The two standard compositions: 198 and 306 cards.
  static QVCARDPILE fourDecks();
  static QVCARDPILE sixDecks();

  static Cards createCardIDs(const QVCARDPILE& pile);
};

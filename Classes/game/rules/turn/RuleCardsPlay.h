#pragma once

#include "records/Card.h"
#include "records/CardPattern.h"

enum class PlayCheck {
  Playable,
  CountDiffers,
  NoPattern,
  NotBigger,
  MustBeLast,   // The last-play value was led while other cards are held.
  MustBeWhole,  // An unsplittable value was split, or mixed with wild cards.
};

// Checks the cards that the player has selected against the round.
class RuleCardsPlay {
 public:
  // The counts are those of the whole hand. A clear roundMax means that the seat leads.
  static PlayCheck isPlayable(const Cards& selected, const ValueCounts& counts, const QVCARDPATTERN& roundMax);
};

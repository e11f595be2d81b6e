#pragma once

#include "DDZ/rules/RuleProtocol.h"

// What the hand raises when a touch ends: the cards that the finger went over, corrected into a play where the rule
// engine can see one. Cards are ids, in the hand's display order.
namespace ddz_selection {

struct Touch {
  Cards hand;      // Every card, as shown.
  Cards raised;    // Up before the touch.
  Cards selected;  // Gone over by the touch.
  Cards seeds;     // The play to beat; none on a lead.
};

// The cards that are to be up afterwards.
Cards apply(const EngineProtocol& rules, const Touch& touch);

// The plays of the hand that the cards `up` point at: its threes, bombs, straights, pair straights and three straights
// that take in what is up, in that order, and form a pattern.
Plays getCorrectPattern(const EngineProtocol& rules, const Cards& hand, const Cards& up);

}  // namespace ddz_selection

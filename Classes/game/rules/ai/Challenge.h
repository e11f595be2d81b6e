#pragma once

#include "game/rules/cards/Draw.h"

// A play to be beaten, as one hand faces it. Every answer holds the big jokers that the play's jokers call for, and
// `n` further cards that rank above `value`.
struct Challenge {
  Challenge(const ValueCounts& hand, const QVCARDPATTERN& pattern);

  // The reserved big jokers with up to `count` cards of a value.
  Draw with(int plainValue, int count) const { return Draw(reserved).take(plainValue, count); }
  // The reserved big jokers with as many cards of a value as fit, made up with wild cards as far as they go.
  Draw filled(int plainValue) const { return with(plainValue, n).fillTo(size); }
  // The same with wild cards alone; 2s do not beat 2s.
  Draw wildOnly() const { return Draw(reserved).fillTo(size, lowestWild()); }
  int lowestWild() const { return value < CardValue::Two ? CardValue::Two : CardValue::SmallJoker; }
  bool isMetBy(const Draw& draw) const { return draw.size() == size; }

  int n;
  int value;       // Two for a play of jokers alone: no plain card takes part in its answer.
  int size;        // Of a whole answer.
  Draw reserved;   // Its rest is what the hand has for the other n cards.
  bool hasJokers;  // The hand holds all the big jokers that are called for.
  bool isOpen;     // And the computer player does not take the play for unbeatable.
};

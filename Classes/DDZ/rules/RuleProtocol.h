#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "records/Card.h"

// The patterns of Dou Di Zhu. A set of cards has the lowest id whose rule it matches.
namespace DDZPattern {
inline constexpr int None = 0;
inline constexpr int Bomb = 1;
inline constexpr int Rocket = 2;
inline constexpr int Single = 3;
inline constexpr int Pair = 4;
inline constexpr int Three = 5;
inline constexpr int ThreeWithSingle = 6;
inline constexpr int ThreeWithPair = 7;
inline constexpr int FourWithSingle = 8;
inline constexpr int FourWithPair = 9;
inline constexpr int SingleStraight = 10;
inline constexpr int PairStraight = 11;
inline constexpr int ThreeStraight = 12;
inline constexpr int ThreeStraightWithSingle = 13;  // A plane with single wings.
inline constexpr int ThreeStraightWithPair = 14;    // A plane with pair wings.
}  // namespace DDZPattern

using Plays = std::vector<Cards>;

// What the rules ask of the engine that holds them.
class EngineProtocol {
 public:
  virtual ~EngineProtocol() = default;

  virtual int matchPattern(const Cards& cards) const = 0;
  // Whether `next` beats `previous`, which has the pattern.
  virtual bool compareCards(const Cards& previous, const Cards& next, int pattern) const = 0;
  // Every play of the pattern that the hand holds.
  virtual Plays searchCollection(const Cards& hand, const Cards& hints, int pattern) const = 0;
  // The hints for a turn: the plays that beat `previous`, or for a lead (pattern 0) every play of the hand.
  virtual Plays promptCollection(const Cards& hand, const Cards& previous, const Cards& hints, int pattern) const = 0;
};

// One pattern: what it looks like, what beats it, and where a hand holds it. The hints are read by no rule.
class RuleProtocol : public engine::Ref {
 public:
  virtual int getPattern() const = 0;
  virtual bool match(const Cards& cards) const = 0;
  // A bomb or the rocket beats every other pattern; otherwise `next` must have this pattern and a higher priority.
  virtual bool compare(const EngineProtocol& engine, const Cards& previous, const Cards& next) const;
  virtual Plays search(const Cards& hand, const Cards& hints) const = 0;
  // The searched plays that beat `previous`, then the bombs and the rocket.
  virtual Plays prompt(const EngineProtocol& engine, const Cards& hand, const Cards& previous,
                       const Cards& hints) const;

 protected:
  // Orders two plays of the pattern.
  virtual int priority(const Cards& cards) const = 0;
  // Straights and planes beat only plays of their own length.
  virtual bool needsSameLength() const { return false; }
  // Whether the hints end with the rocket before the bombs.
  virtual bool rocketFirst() const { return false; }
};

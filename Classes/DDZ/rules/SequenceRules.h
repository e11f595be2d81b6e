#pragma once

#include "DDZ/rules/RuleProtocol.h"

// The five sequences: straights of singles, pairs and triples, and the two planes. No 2 and no joker runs in them.

// A straight of `unit` cards a value. Its highest value orders it, against straights of the same length only.
class RuleStraight : public RuleProtocol {
 public:
  bool match(const Cards& cards) const override;
  // Shortest first, then from the lowest start.
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  RuleStraight(size_t unit, size_t minLength) : unit_(unit), minLength_(minLength) {}
  int priority(const Cards& cards) const override;
  bool needsSameLength() const override { return true; }
  bool rocketFirst() const override { return true; }

 private:
  const size_t unit_;
  const size_t minLength_;
};

class RuleSingleStraight : public RuleStraight {
 public:
  static RuleSingleStraight* create() { return engine::make<RuleSingleStraight>(); }
  RuleSingleStraight() : RuleStraight(1, 5) {}
  int getPattern() const override { return DDZPattern::SingleStraight; }
};

class RulePairStraight : public RuleStraight {
 public:
  static RulePairStraight* create() { return engine::make<RulePairStraight>(); }
  RulePairStraight() : RuleStraight(2, 6) {}
  int getPattern() const override { return DDZPattern::PairStraight; }
};

class RuleThreeStraight : public RuleStraight {
 public:
  static RuleThreeStraight* create() { return engine::make<RuleThreeStraight>(); }
  RuleThreeStraight() : RuleStraight(3, 6) {}
  int getPattern() const override { return DDZPattern::ThreeStraight; }
};

// Consecutive triples with one wing card each; the wings may be anything.
class RuleThreeStraightWithSingle : public RuleProtocol {
 public:
  static RuleThreeStraightWithSingle* create() { return engine::make<RuleThreeStraightWithSingle>(); }
  int getPattern() const override { return DDZPattern::ThreeStraightWithSingle; }
  bool match(const Cards& cards) const override { return !getComparableCards(cards).empty(); }
  // Judged by this pattern's own match, so that a straight of triples may beat it.
  bool compare(const EngineProtocol& engine, const Cards& previous, const Cards& next) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

  // The triples of the plane, or nothing when the cards are no plane.
  static Cards getComparableCards(const Cards& cards);

 protected:
  int priority(const Cards& cards) const override;
  bool rocketFirst() const override { return true; }
};

// Consecutive triples with one pair each.
class RuleThreeStraightWithPair : public RuleProtocol {
 public:
  static RuleThreeStraightWithPair* create() { return engine::make<RuleThreeStraightWithPair>(); }
  int getPattern() const override { return DDZPattern::ThreeStraightWithPair; }
  bool match(const Cards& cards) const override { return !getComparableCards(cards).empty(); }
  Plays search(const Cards& hand, const Cards& hints) const override;

  // The triples, the highest first, or nothing when the cards are no plane.
  static Cards getComparableCards(const Cards& cards);

 protected:
  int priority(const Cards& cards) const override;
  bool needsSameLength() const override { return true; }
};

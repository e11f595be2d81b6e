#pragma once

#include "DDZ/rules/RuleProtocol.h"

// The nine patterns that are no sequences. Each is made by create() and held by the rule engine.

// Four cards of one value. Only a higher bomb or the rocket beats it.
class RuleBomb : public RuleProtocol {
 public:
  static RuleBomb* create() { return engine::make<RuleBomb>(); }
  int getPattern() const override { return DDZPattern::Bomb; }
  bool match(const Cards& cards) const override;
  bool compare(const EngineProtocol& engine, const Cards& previous, const Cards& next) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;
  // The stronger bombs, then the rocket.
  Plays prompt(const EngineProtocol& engine, const Cards& hand, const Cards& previous,
               const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Both jokers, which nothing beats.
class RuleRocket : public RuleProtocol {
 public:
  static RuleRocket* create() { return engine::make<RuleRocket>(); }
  int getPattern() const override { return DDZPattern::Rocket; }
  bool match(const Cards& cards) const override;
  bool compare(const EngineProtocol&, const Cards&, const Cards&) const override { return false; }
  Plays search(const Cards& hand, const Cards& hints) const override;
  Plays prompt(const EngineProtocol&, const Cards&, const Cards&, const Cards&) const override { return {}; }

 protected:
  int priority(const Cards&) const override { return 0; }
};

// One card.
class RuleSingle : public RuleProtocol {
 public:
  static RuleSingle* create() { return engine::make<RuleSingle>(); }
  int getPattern() const override { return DDZPattern::Single; }
  bool match(const Cards& cards) const override { return cards.size() == 1; }
  // True singles first, then split pairs and threes.
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Two cards of one value.
class RulePair : public RuleProtocol {
 public:
  static RulePair* create() { return engine::make<RulePair>(); }
  int getPattern() const override { return DDZPattern::Pair; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Three cards of one value.
class RuleThree : public RuleProtocol {
 public:
  static RuleThree* create() { return engine::make<RuleThree>(); }
  int getPattern() const override { return DDZPattern::Three; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Three of a value and one card.
class RuleThreeWithSingle : public RuleProtocol {
 public:
  static RuleThreeWithSingle* create() { return engine::make<RuleThreeWithSingle>(); }
  int getPattern() const override { return DDZPattern::ThreeWithSingle; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Three of a value and a pair.
class RuleThreeWithPair : public RuleProtocol {
 public:
  static RuleThreeWithPair* create() { return engine::make<RuleThreeWithPair>(); }
  int getPattern() const override { return DDZPattern::ThreeWithPair; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
};

// Four of a value and two cards; a pair may serve as the two.
class RuleFourWithSingle : public RuleProtocol {
 public:
  static RuleFourWithSingle* create() { return engine::make<RuleFourWithSingle>(); }
  int getPattern() const override { return DDZPattern::FourWithSingle; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
  bool rocketFirst() const override { return true; }
};

// Four of a value and two pairs; another four may serve as the two.
class RuleFourWithPair : public RuleProtocol {
 public:
  static RuleFourWithPair* create() { return engine::make<RuleFourWithPair>(); }
  int getPattern() const override { return DDZPattern::FourWithPair; }
  bool match(const Cards& cards) const override;
  Plays search(const Cards& hand, const Cards& hints) const override;

 protected:
  int priority(const Cards& cards) const override;
  bool rocketFirst() const override { return true; }
};

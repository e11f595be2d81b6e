#pragma once

#include <map>

#include "DDZ/rules/RuleProtocol.h"
#include "Engine/core/Ref.h"

// Recognises Dou Di Zhu plays, decides what beats what, and lists the hints of a turn. It holds the fourteen pattern
// rules and nothing else, so one engine serves everybody.
class RuleEngine : public engine::Ref, public EngineProtocol {
 public:
  static RuleEngine* create() { return engine::create<RuleEngine>(); }
  void init();

  // 0 for no cards, or for cards of no pattern.
  int matchPattern(const Cards& cards) const override;
  bool compareCards(const Cards& previous, const Cards& next, int pattern) const override;
  Plays searchCollection(const Cards& hand, const Cards& hints, int pattern) const override;
  // A lead lists every pattern's plays in pattern order, the bombs and the rocket last.
  Plays promptCollection(const Cards& hand, const Cards& previous, const Cards& hints, int pattern) const override;

 private:
  const RuleProtocol* rule(int pattern) const;

  std::map<int, engine::RefPtr<RuleProtocol>> rules_;
};

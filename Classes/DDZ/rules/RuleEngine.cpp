/*
 * Registers one rule object per pattern id and routes each question about a play to the rule of
 * that id. init must run first, since every lookup reads the map it fills. The rules call back
 * into the engine to classify cards and to fetch the bombs and the rocket.
 */
#include "DDZ/rules/RuleEngine.h"

#include "DDZ/rules/BasicRules.h"
#include "DDZ/rules/SequenceRules.h"

void RuleEngine::init() {
  for (RuleProtocol* rule : std::initializer_list<RuleProtocol*>{
           RuleBomb::create(), RuleRocket::create(), RuleSingle::create(), RulePair::create(), RuleThree::create(),
           RuleThreeWithSingle::create(), RuleThreeWithPair::create(), RuleFourWithSingle::create(),
           RuleFourWithPair::create(), RuleSingleStraight::create(), RulePairStraight::create(),
           RuleThreeStraight::create(), RuleThreeStraightWithSingle::create(), RuleThreeStraightWithPair::create()}) {
    rules_.emplace(rule->getPattern(), rule);
  }
}

const RuleProtocol* RuleEngine::rule(int pattern) const {
  const auto found = rules_.find(pattern);
  return found == rules_.end() ? nullptr : found->second.get();
}

int RuleEngine::matchPattern(const Cards& cards) const {
  if (cards.empty()) return DDZPattern::None;
  // The map iterates by ascending id, so the first match is the lowest: cards that fit both 12 and
  // 13 are reported as 12.
  for (const auto& [pattern, rule] : rules_) {
    if (rule->match(cards)) return pattern;
  }
  return DDZPattern::None;
}

bool RuleEngine::compareCards(const Cards& previous, const Cards& next, int pattern) const {
  const RuleProtocol* found = rule(pattern);
  // A pattern without a rule gives false, whatever the cards.
  return found && found->compare(*this, previous, next);
}

Plays RuleEngine::searchCollection(const Cards& hand, const Cards& hints, int pattern) const {
  const RuleProtocol* found = rule(pattern);
  return found ? found->search(hand, hints) : Plays{};
}

Plays RuleEngine::promptCollection(const Cards& hand, const Cards& previous, const Cards& hints, int pattern) const {
  if (pattern != DDZPattern::None) {
    const RuleProtocol* found = rule(pattern);
    return found ? found->prompt(*this, hand, previous, hints) : Plays{};
  }
  Plays plays;
  Plays strongest;
  for (const auto& [id, rule] : rules_) {
    Plays found = rule->search(hand, hints);
    // Bomb and Rocket have ids 1 and 2 and are visited first; setting them aside lets them follow
    // the other plays.
    Plays& into = id == DDZPattern::Bomb || id == DDZPattern::Rocket ? strongest : plays;
    into.insert(into.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  plays.insert(plays.end(), strongest.begin(), strongest.end());
  return plays;
}

/*
 * Supplies the default comparison and hint list, which concrete rules shape through match, search,
 * priority and two flags.
 */
#include "DDZ/rules/RuleProtocol.h"

bool RuleProtocol::compare(const EngineProtocol& engine, const Cards& previous, const Cards& next) const {
  if (!match(previous)) return false;
  const int pattern = engine.matchPattern(next);
  // Settled before the length check, so a four-card bomb beats a longer straight.
  if (pattern == DDZPattern::Bomb || pattern == DDZPattern::Rocket) return true;
  if (pattern != getPattern()) return false;
  if (needsSameLength() && previous.size() != next.size()) return false;
  return priority(previous) < priority(next);
}

Plays RuleProtocol::prompt(const EngineProtocol& engine, const Cards& hand, const Cards& previous,
                           const Cards& hints) const {
  Plays plays;
  if (match(previous)) {
    for (Cards& candidate : search(hand, hints)) {
      if (compare(engine, previous, candidate)) plays.push_back(std::move(candidate));
    }
  }
  // Added without a comparison, and even when `previous` does not match this rule, so the list may
  // then hold only these.
  const Plays rocket = engine.searchCollection(hand, hints, DDZPattern::Rocket);
  const Plays bombs = engine.searchCollection(hand, hints, DDZPattern::Bomb);
  for (const Plays* strongest : rocketFirst() ? std::vector{&rocket, &bombs} : std::vector{&bombs, &rocket}) {
    plays.insert(plays.end(), strongest->begin(), strongest->end());
  }
  return plays;
}

/*
 * Counts the dealt copies of each card id of the wanted value and offers those that beat the
 * standing claim.
 */
#include "game/rules/turn/RuleFirstPlay.h"

#include <algorithm>
#include <map>

#include "game/rules/cards/RuleCard.h"

std::vector<QVCARDFSTPLAY> RuleFirstPlay::getFirstPlayCardTypes(const Cards& dealt, const QVCARDFSTPLAY& claim,
                                                                int value, int minCount, uint64_t claimUser,
                                                                uint64_t myUser) {
  std::map<int, int> copies;
  for (int id : dealt) {
    if (RuleCard::getCardValue(id) == value) ++copies[id];
  }

  const bool claimed = claim.cardid >= 0;
  // A standing claim must be exceeded, not matched: a minimum of 2 and a claim of 3 require 4
  // copies.
  const int fewest = std::max(minCount, claim.cnt) + (claimed ? 1 : 0);
  std::vector<QVCARDFSTPLAY> offers;
  for (const auto& [id, count] : copies) {
    if (count < fewest) continue;
    offers.push_back({id, count});
    // The player's own claimed card, if it qualifies again, ends the list; higher ids are not
    // offered.
    if (claimUser == myUser && id == claim.cardid) break;
  }
  return offers;
}

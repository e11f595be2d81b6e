#pragma once

#include <cstdint>
#include <vector>

#include "records/Card.h"

// While the cards are dealt, whoever shows the most copies of one card wins the first play.
class RuleFirstPlay {
 public:
  // What the local player could show of a value, against the claim that stands; by rising card id.
  static std::vector<QVCARDFSTPLAY> getFirstPlayCardTypes(const Cards& dealt, const QVCARDFSTPLAY& claim, int value,
                                                          int minCount, uint64_t claimUser, uint64_t myUser);
};

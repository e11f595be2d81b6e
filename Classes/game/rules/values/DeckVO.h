/*
 * Carries a seat's cards together with their counts per value, fixed once built.
 */
#pragma once

#include "Engine/core/Ref.h"
#include "records/Card.h"

// The hand of one seat; the payload of "SHOW_DECK" and "SHOW_TOUCH_DECK".
class DeckVO : public engine::Ref {
 public:
  static DeckVO* create(int seat, Cards cards, const ValueCounts& sameCounts) {
    return engine::make<DeckVO>(seat, std::move(cards), sameCounts);
  }
  // The counts are stored as given, not computed from the cards, so the caller must pass a pair
  // that matches.
  DeckVO(int seat, Cards cards, const ValueCounts& sameCounts)
      : seat_(seat), cards_(std::move(cards)), sameCounts_(sameCounts) {}

  int getSeatID() const { return seat_; }
  const Cards& getCardIDs() const { return cards_; }
  const ValueCounts& getSameCount() const { return sameCounts_; }

 private:
  int seat_;
  Cards cards_;
  ValueCounts sameCounts_;
};

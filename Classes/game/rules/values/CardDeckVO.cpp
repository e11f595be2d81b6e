/*
 * Wraps card ids in card objects and keeps the number held of each value beside them. The counts
 * are taken once, at construction; sorting changes just the order, so they stay valid.
 */
#include "game/rules/values/CardDeckVO.h"

#include <algorithm>
#include <utility>

#include "app/Application.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "models/table/GameVideoModel.h"

CardDeckVO* CardDeckVO::create(const Cards& ids) {
  CardList cards;
  for (int id : ids) cards.push_back(CardVO::create(id));
  return create(std::move(cards));
}

CardDeckVO::CardDeckVO(CardList cards) : cards_(std::move(cards)) { updateSameValueCounts(); }

Cards CardDeckVO::getCardIDs() const {
  Cards ids;
  for (const CardVO* card : cards_) ids.push_back(card->getCardID());
  return ids;
}

void CardDeckVO::updateSameValueCounts() { sameCounts_ = RuleCardsPower::getCardCount(getCardIDs()); }

void CardDeckVO::sortDESC() {
  // The flag is set by the first call, and later calls return at once.
  if (std::exchange(sorted_, true)) return;
  const auto order = app->gameVideoModel->isVideoGame() ? RuleCard::compareDefault : RuleCard::compare;
  // A stable sort keeps cards that compare equal in their earlier order.
  std::ranges::stable_sort(cards_, order, [](const CardVO* card) { return card->getCardID(); });
}

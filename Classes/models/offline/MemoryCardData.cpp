#include "models/offline/MemoryCardData.h"

#include <algorithm>
#include <iterator>

#include "Engine/core/Ref.h"
#include "game/rules/cards/RuleCard.h"
#include "util/EventWrapper.h"

namespace {

void announce() { EventWrapper::dispatchEvent("NTF_MEMORY_CARD"); }

// Without their tribute marks, in order.
Cards commonSorted(Cards ids) {
  for (int& id : ids) id = RuleCard::transToCommon(id);
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

MemoryCardData* MemoryCardData::getInstance() { return &engine::immortal<MemoryCardData>(); }

void MemoryCardData::resetCards() {
  cardsPack_.clear();
  announce();
}

// The referee refreshes the counter in the frames of a purchase and of turns, with hundreds of cards at six decks.
void MemoryCardData::setUnseen(const PerSeat<Cards>& hands, const Cards& seen) {
  Cards all;
  for (const Cards& hand : hands) all.insert(all.end(), hand.begin(), hand.end());
  Cards unseen;
  unseen.reserve(all.size());
  // Takes one copy away for each seen card, as many as there are.
  std::ranges::set_difference(commonSorted(std::move(all)), commonSorted(seen), std::back_inserter(unseen));
  if (unseen == cardsPack_) return;
  cardsPack_ = std::move(unseen);
  announce();
}

void MemoryCardData::removeCardsToVector(const Cards& cards, bool notify) {
  if (cards.empty()) return;
  for (int id : cards) {
    const int common = RuleCard::transToCommon(id);
    if (const auto copy = std::ranges::lower_bound(cardsPack_, common); copy != cardsPack_.end() && *copy == common) {
      cardsPack_.erase(copy);
    }
  }
  if (notify) announce();
}

std::multiset<int> MemoryCardData::getFormatRemainCards() const {
  std::multiset<int> values;
  for (int id : cardsPack_) values.insert(RuleCard::getCardValue(id));
  return values;
}

#include "models/offline/MemoryCardData.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Engine/core/Ref.h"
#include "game/rules/cards/RuleCard.h"
#include "util/EventWrapper.h"

namespace {

void announce() { EventWrapper::dispatchEvent("NTF_MEMORY_CARD"); }

}  // namespace

MemoryCardData* MemoryCardData::getInstance() { return &engine::immortal<MemoryCardData>(); }

void MemoryCardData::resetCards() {
  cardsPack_.clear();
  announce();
}

// The referee refreshes the counter in the frames of a purchase and of turns, with hundreds of cards at six decks.
void MemoryCardData::setUnseen(const PerSeat<Cards>& hands, const Cards& seen) {
  // Counted by card without its tribute mark, rather than sorted: one copy is taken away for each seen card, as many
  // as there are.
  constexpr int Faces = RuleCard::transToCommon(-1) + 1;  // Every id without its mark is below.
  std::array<int, Faces> copies{};
  size_t dealt = 0;
  for (const Cards& hand : hands) {
    for (int id : hand) ++copies[RuleCard::transToCommon(id)];
    dealt += hand.size();
  }
  for (int id : seen) --copies[RuleCard::transToCommon(id)];
  Cards unseen;
  unseen.reserve(dealt);
  for (int common = 0; common < Faces; ++common) {
    for (int copy = 0; copy < copies[common]; ++copy) unseen.push_back(common);
  }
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

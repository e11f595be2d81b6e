#include "models/offline/MemoryCardData.h"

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

void MemoryCardData::setUnseen(const PerSeat<Cards>& hands, const Cards& seen) {
  std::multiset<int> unseen;
  for (const Cards& hand : hands) {
    for (int id : hand) unseen.insert(RuleCard::transToCommon(id));
  }
  for (int id : seen) unseen.extract(RuleCard::transToCommon(id));
  if (unseen == cardsPack_) return;
  cardsPack_ = std::move(unseen);
  announce();
}

void MemoryCardData::removeCardsToVector(const Cards& cards, bool notify) {
  if (cards.empty()) return;
  for (int id : cards) cardsPack_.extract(RuleCard::transToCommon(id));
  if (notify) announce();
}

std::multiset<int> MemoryCardData::getFormatRemainCards() const {
  std::multiset<int> values;
  for (int id : cardsPack_) values.insert(RuleCard::getCardValue(id));
  return values;
}

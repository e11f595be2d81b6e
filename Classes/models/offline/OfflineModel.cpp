/*
 * Keeps the offline table's hands, burns and tributes. Each hand is stored with the counts of its
 * card values, and the two must change together, because the power comparisons read the counts
 * alone. Hands stay sorted, which adding relies on to find a card's place. Seat 0 is the local
 * player, whose hand can be exchanged for another once all are dealt.
 */
#include "models/offline/OfflineModel.h"

#include <algorithm>

#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "models/Lookup.h"

namespace {

// Kinds from Point to Back index the tribute array; others read as empty and are dropped on
// writing.
constexpr bool isOwed(int kind) { return kind >= TributeKind::Point && kind <= TributeKind::Back; }

}  // namespace

OfflineModel* OfflineModel::getInstance() { return &engine::immortal<OfflineModel>(); }

// reset drops the hand alone, while this also clears what lasts between hands.
void OfflineModel::initData() {
  reset();
  resetTribute();
  updatePointDegree(false);
  playType_ = Unset;
  curProcess_ = Unset;
}

void OfflineModel::reset() {
  hand_ = {};
  finished_ = true;
}

const Cards& OfflineModel::getDeck(int seat) const {
  // A static empty list lets a reference be returned for a number that is no seat.
  static const Cards None;
  return isSeat(seat) ? hand_.decks[seat] : None;
}

const ValueCounts& OfflineModel::getSameCount(int seat) const {
  static constexpr ValueCounts None{};
  return isSeat(seat) ? hand_.same_counts[seat] : None;
}

int OfflineModel::getRemainCount(int seat) const { return isSeat(seat) ? std::ssize(hand_.decks[seat]) : Unset; }

void OfflineModel::setDeck(int seat, Cards cards) {
  if (!isSeat(seat)) return;
  // A hand that lost cards, or gained a few that were merged in, is sorted already.
  if (!std::ranges::is_sorted(cards, RuleCard::compare)) std::ranges::sort(cards, RuleCard::compare);
  // Counted before the cards are moved away.
  hand_.same_counts[seat] = RuleCardsPower::getCardCount(cards);
  hand_.decks[seat] = std::move(cards);
}

void OfflineModel::setDeck(const PerSeat<Cards>& hands) {
  for (int seat : AllSeats) setDeck(seat, hands[seat]);
  // Runs after the loop because the comparison needs the counts of all seats.
  if (isPropSelected(offlineprop::GoodCards)) setLocalMaxPowerDeck();
}

// Hands are kept sorted: a card goes in after those that sort with it, as a merge puts it, and its value's count goes
// up with it.
void OfflineModel::addCards(int seat, const Cards& cards) {
  if (isSeat(seat)) addTo(hand_.decks[seat], hand_.same_counts[seat], cards);
}

void OfflineModel::removeCards(int seat, const Cards& cards) {
  if (isSeat(seat)) removeFrom(hand_.decks[seat], hand_.same_counts[seat], cards);
}

void OfflineModel::addTo(Cards& hand, ValueCounts& counts, const Cards& cards) {
  hand.reserve(hand.size() + cards.size());
  for (int id : cards) {
    hand.insert(std::ranges::upper_bound(hand, id, RuleCard::compare), id);
    if (const int value = RuleCard::getCardValue(id); value < CardValueCount) ++counts[value];
  }
}

void OfflineModel::removeFrom(Cards& hand, ValueCounts& counts, const Cards& cards) {
  for (int id : cards) {
    // A card that is not in the hand leaves the counts alone too.
    if (!eraseLast(hand, id)) continue;
    if (const int value = RuleCard::getCardValue(id); value < CardValueCount) --counts[value];
  }
}

float OfflineModel::powerOf(int seat) const { return RuleCardsPower::getPower(hand_.same_counts[seat]); }

// The best power so far counts only with its whole part.
int OfflineModel::strongestDealtSeat() const {
  int strongest = 0;
  int best = 0;
  for (int seat : AllSeats) {
    if (powerOf(seat) <= best) continue;
    // With 5.9 the best becomes 5, so a later 5.1 takes over, while a later 5.0 does not.
    best = static_cast<int>(powerOf(seat));
    strongest = seat;
  }
  return strongest;
}

void OfflineModel::exchangeWith(int seat) {
  if (seat == 0) return;
  std::swap(hand_.decks[0], hand_.decks[seat]);
  std::swap(hand_.same_counts[0], hand_.same_counts[seat]);
}

void OfflineModel::setLocalMaxPowerDeck() { exchangeWith(strongestDealtSeat()); }

void OfflineModel::setLocalNotMaxPowerDeck() {
  if (strongestDealtSeat() == 0) exchangeWith(oppositeOf(0));
}

bool OfflineModel::isBestDeck() const {
  return std::ranges::none_of(seatsAfter(0), [this](int seat) { return powerOf(seat) > powerOf(0); });
}

bool OfflineModel::switchDeck() {
  if (getProp(offlineprop::DeckSwitch).count < 1) return false;
  // The prop is spent even when seat 0 turns out strongest and nothing moves; the result is false
  // then, as it is without a prop.
  delProp(offlineprop::DeckSwitch, 1);

  int strongest = 0;
  for (int seat : seatsAfter(0)) {
    // With >= a tie goes to the later seat, so an equal hand elsewhere replaces that of seat 0.
    if (powerOf(seat) >= powerOf(strongest)) strongest = seat;
  }
  hand_.is_deck_switched = true;
  hand_.deck_switch_from = strongest;
  exchangeWith(strongest);
  saveData();
  return strongest != 0;
}

void OfflineModel::setDeckBest() {
  // Marks the switch as made, with seat 0 as its source, without moving cards or spending a prop.
  hand_.is_deck_switched = true;
  hand_.deck_switch_from = 0;
  saveData();
}

void OfflineModel::updatePointDegree(bool keep) {
  if (!keep) pointNum_ = {};
}

// Levels start at 0, so level 2 means three burns.
int OfflineModel::getBurnCount(int seat) const { return getBurn(seat) == Unset ? 0 : hand_.burn_flag[seat] + 1; }

int OfflineModel::getBeBurnCount(int seat) const {
  int count = 0;
  for (int burner : AllSeats) {
    // Two burners of this seat at levels 0 and 1 add up to 1 + 2 = 3.
    if (hand_.status_burn[burner] == seat) count += getBurnCount(burner);
  }
  return count;
}

void OfflineModel::setBurn(int seat, int burned, int level) {
  put(hand_.status_burn, seat, burned);
  put(hand_.burn_flag, seat, level);
}

OfflineModel::Tributes OfflineModel::getTribute(int kind) const { return isOwed(kind) ? tributes_[kind] : Tributes(); }

void OfflineModel::setTribute(int kind, Tributes tributes) {
  if (isOwed(kind)) tributes_[kind] = std::move(tributes);
}

/*
 * Works out the card debts that follow a hand and sorts out which cards may settle them. The first
 * group of functions reads per-seat states or places and collects payer, receiver and count
 * records through one helper. The second group filters card lists against the receiver's value
 * counts, working on copies so that the caller's hands stay as they are. Wild cards, the 2s and
 * jokers, pass the receiver's filters whatever it holds.
 */
#include "game/rules/hand/RuleTribute.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/hand/RuleRank.h"
#include "records/SeatStatus.h"

using namespace CardValue;

namespace {

// Counted in cards: a declaration that comes true is worth 2 to the declarer, one that fails costs
// it 2.
constexpr int DeclareStake = 2;

void owe(RuleTribute::Tributes& tributes, const char* kind, int payer, int receiver, int count) {
  // Zero and negative balances leave no record, so a debt can be worked out from both sides and
  // only a side with something to receive gets one.
  if (count <= 0) return;
  engine::log::info("玩家%d向玩家%d进%d张%s", payer, receiver, count, kind);
  tributes.push_back({payer, receiver, count});
}

bool suitsReceiver(int value, const ValueCounts& receiver, bool naturalPoint) {
  const bool couldOpenPoint = value >= Ten && value <= Ace;
  return receiver.at(value) > 0 && !(naturalPoint && couldOpenPoint);
}

Cards firstOf(Cards cards, int n) {
  // The clamp turns a negative n into 0 and an oversized one into the full list, so the resize
  // never adds cards.
  cards.resize(std::clamp<int>(n, 0, cards.size()));
  return cards;
}

}  // namespace

RuleTribute::Tributes RuleTribute::getTributePoint(const PerSeat<int>& declare, const PerSeat<int>& point) {
  const auto opened = [&](int seat) { return point[seat] == PointState::Opened; };
  // What a seat wins from its opposite by its own declaration.
  const auto bet = [&](int seat) {
    if (declare[seat] != DeclareState::Declared) return 0;
    return opened(seat) && !opened(oppositeOf(seat)) ? DeclareStake : -DeclareStake;
  };

  Tributes tributes;
  for (int seat : AllSeats) {
    const int opposite = oppositeOf(seat);
    const int base = !opened(opposite) ? 1 : opened(seat) ? 0 : -1;
    // A seat that declared and opened alone is owed 1 + 2 - 0 = 3; seen from its opposite the
    // balance is -1 + 0 - 2 = -3, which is dropped. When neither opened nor declared, each owes
    // the other 1.
    owe(tributes, "点贡", opposite, seat, base + bet(seat) - bet(opposite));
  }
  return tributes;
}

RuleTribute::Tributes RuleTribute::getTributeSixPoint(const PerSeat<int>& point, const PerSeat<int>& degree) {
  Tributes tributes;
  for (int seat : AllSeats) {
    const int opposite = oppositeOf(seat);
    if (point[opposite] != PointState::Opened) owe(tributes, "点贡", opposite, seat, degree[opposite]);
  }
  return tributes;
}

RuleTribute::Tributes RuleTribute::getTributeBurn(const PerSeat<int>& burn, const PerSeat<int>& burnFlag) {
  Tributes tributes;
  for (int seat : AllSeats) {
    // The seat that was burned pays: one card for flag 0, two for flag 1.
    if (isSeat(burn[seat])) owe(tributes, "烧贡", burn[seat], seat, burnFlag[seat] + 1);
  }
  return tributes;
}

RuleTribute::Tributes RuleTribute::getTributeStifle(const PerSeat<int>& stifled) {
  Tributes tributes;
  for (int seat : AllSeats) {
    // The visited seat is the payer here, the reverse of the burn.
    if (isSeat(stifled[seat])) owe(tributes, "闷贡", seat, stifled[seat], 1);
  }
  return tributes;
}

RuleTribute::Tributes RuleTribute::getTributeLast(const PerSeat<int>& rank) {
  Tributes tributes;
  // Places 0, 1, 4 and 5 must be filled, since the seats found go into the records unchecked.
  owe(tributes, "落贡", RuleRank::seatWithPlace(5, rank), RuleRank::seatWithPlace(0, rank), 2);
  owe(tributes, "落贡", RuleRank::seatWithPlace(4, rank), RuleRank::seatWithPlace(1, rank), 1);
  return tributes;
}

RuleTribute::Tributes RuleTribute::getTributeTop3(const PerSeat<int>& rank) {
  for (int seat : AllSeats) engine::log::info("玩家%d排名:%d", seat, rank[seat]);
  const std::array winners{RuleRank::seatWithPlace(0, rank), RuleRank::seatWithPlace(1, rank),
                           RuleRank::seatWithPlace(2, rank)};
  Tributes tributes;
  if (!std::ranges::all_of(winners, isSeat)) return tributes;
  // Each winner is paid by its own opposite, so the caller must know already that the three are
  // one team.
  for (int seat : winners) owe(tributes, "圈贡", oppositeOf(seat), seat, 1);
  return tributes;
}

Cards RuleTribute::getTribute(const ValueCounts& counts, const Cards& hand, int n) {
  Cards wild = hand;
  // Leaves the 2s and jokers without a tribute mark. Hand order is kept, so taking from the front
  // yields the best ones.
  std::erase_if(wild, [](int id) { return RuleCard::isTributeCard(id) || RuleCard::getCardValue(id) < Two; });
  return firstOf(std::move(wild), std::min(n, counting::wildCards(counts)));
}

bool RuleTribute::isValidTribute(int id) {
  return !RuleCard::isTributeCard(id) && !RuleCardPattern::isUntributableValue(RuleCard::getCardValue(id));
}

bool RuleTribute::isValidTribute(int id, bool naturalPoint) {
  const int value = RuleCard::getCardValue(id);
  return !naturalPoint || value < Ten || value > Ace;
}

Cards RuleTribute::getTributeAccepted(const ValueCounts& receiver, Cards cards, bool naturalPoint) {
  std::erase_if(cards, [&](int id) {
    const int value = RuleCard::getCardValue(id);
    // Plain cards stay only if the receiver already holds their value.
    return value < Two && !suitsReceiver(value, receiver, naturalPoint);
  });
  return cards;
}

Cards RuleTribute::getTributeRejected(const ValueCounts& receiver, Cards cards, bool naturalPoint) {
  std::erase_if(cards, [&](int id) {
    const int value = RuleCard::getCardValue(id);
    // Wild cards are never rejected, while a plain card whose value the receiver lacks always is.
    return value >= Two || (receiver[value] > 0 && (!naturalPoint || value <= King));
  });
  return cards;
}

bool RuleTribute::hasValidTributeBackCards(const ValueCounts& returner, const ValueCounts& receiver,
                                           bool naturalPoint) {
  // Starts at the 5s, as getTributeBack does, so 3s and 4s alone do not count as something to
  // return.
  for (int value = Five; value <= Ace; ++value) {
    if (returner[value] > 0 && suitsReceiver(value, receiver, naturalPoint)) return true;
  }
  return counting::wildCards(returner) > 0;
}

Cards RuleTribute::getTributeBack(Cards hand, const ValueCounts& receiver, int n, bool naturalPoint) {
  std::erase_if(hand, [](int id) { return RuleCard::isTributeCard(id) || RuleCard::getCardValue(id) < Five; });
  std::ranges::sort(hand);
  // Stability keeps each part in ascending order. From 5, 6 and 9, with a receiver that holds 6s
  // and 9s, two cards are 6 and 9, and a third is the 5.
  std::ranges::stable_partition(
      hand, [&](int id) { return suitsReceiver(RuleCard::getCardValue(id), receiver, naturalPoint); });
  return firstOf(std::move(hand), n);
}

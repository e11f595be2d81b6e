/*
 * Plays out the trade in which seats short of a value obtain it from others, and returns the
 * trades as a list of records. It works on counts of the hands, not on the hands themselves. Each
 * trade changes counts_ at once, so the order of values, steps and seats decides who still lacks a
 * card, who can pay and who can sell.
 */
#include "game/rules/hand/RuleBuyCard.h"

#include "Engine/core/Log.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"

using namespace CardValue;

namespace {

// The number printed on the card.
int faceOf(int value) { return value + 3; }

}  // namespace

// Wild cards paid for an earlier value are gone for later ones, so reordering the values can
// change the outcome.
std::vector<QVCARDBUY> RuleBuyCard::getBuyCards(const PerSeat<Cards>& hands, int firstSeat,
                                                const std::vector<int>& values, const PerSeat<bool>& takingPart) {
  RuleBuyCard market(hands, takingPart);
  for (int value : values) market.buyCard(value, firstSeat);
  for (int seat : AllSeats) {
    const ValueCounts& counts = market.counts_[seat];
    engine::log::info("Player%d:大王=%d, 小王=%d, 2=%d, 3=%d, 4=%d", seat, counts[BigJoker], counts[SmallJoker],
                      counts[Two], counts[Three], counts[Four]);
  }
  return std::move(market.records_);
}

RuleBuyCard::RuleBuyCard(const PerSeat<Cards>& hands, const PerSeat<bool>& takingPart) : takingPart_(takingPart) {
  initAllCountCards(hands);
}

void RuleBuyCard::initAllCountCards(const PerSeat<Cards>& hands) {
  // Tribute-marked cards are left out, so they are neither sold nor used as payment.
  for (int seat : AllSeats) counts_[seat] = RuleCardsPower::getCardCount(hands[seat], false);
}

void RuleBuyCard::buyCard(int value, int firstSeat) {
  // Every seat gets its turn at one step before the next step begins: buying from the opposite
  // seat, then asking partners for free, then buying from the opposite seat's partners.
  for (auto serve :
       {&RuleBuyCard::buyFromOpposite, &RuleBuyCard::getFromFederation, &RuleBuyCard::buyFromOppoFederation}) {
    for (int steps = 0; steps < SeatCount; ++steps) {
      const int seat = seatAfter(firstSeat, steps);
      if (takingPart_[seat] && isLack(seat, value)) (this->*serve)(value, seat);
    }
  }
  shareOut(value);
}

void RuleBuyCard::buyFromOpposite(int value, int seat) {
  engine::log::info("向对门买牌%d", faceOf(value));
  buyIfAble(seat, oppositeOf(seat), value);
}

void RuleBuyCard::getFromFederation(int value, int seat) {
  engine::log::info("向联邦要牌%d", faceOf(value));
  // giveIfAble() checks the need again each time, so the second partner gives only if the first
  // left the seat short.
  for (int partner : partnersOf(seat)) giveIfAble(seat, partner, value, "要");
}

void RuleBuyCard::buyFromOppoFederation(int value, int seat) {
  engine::log::info("向敌邦买牌%d", faceOf(value));
  for (int enemy : partnersOf(oppositeOf(seat))) buyIfAble(seat, enemy, value);
}

void RuleBuyCard::shareOut(int value) {
  engine::log::info("平均分配牌%d", faceOf(value));
  for (int seat : AllSeats) {
    if (!takingPart_[seat]) continue;
    for (int giver : AllSeats) giveIfAble(seat, giver, value, "匀");
  }
}

bool RuleBuyCard::isAbleToBuy(int seat, int value) const {
  return isLack(seat, value) && counting::wildCards(counts_[seat]) > 0;
}

void RuleBuyCard::buyIfAble(int buyer, int seller, int value) {
  // Both sides are tested before anything moves, so a refused trade leaves counts and records
  // untouched.
  if (!isAbleToBuy(buyer, value) || !isAbleToSell(seller, value)) return;
  const int payment = getMoney(buyer, seller);
  getCard(seller, buyer, value);
  engine::log::info("%d向%d买%d", buyer, seller, faceOf(value));
  record(buyer, seller, value, payment);
}

void RuleBuyCard::giveIfAble(int receiver, int giver, int value, const char* verb) {
  if (!isLack(receiver, value) || !isAbleToSell(giver, value)) return;
  getCard(giver, receiver, value);
  engine::log::info("%d向%d%s%d", receiver, giver, verb, faceOf(value));
  // An Unset payment marks a card given for free.
  record(receiver, giver, value, Unset);
}

int RuleBuyCard::getMoney(int buyer, int seller) {
  // Pays with the cheapest wild card: a buyer with a 2 and a big joker gives the 2. isAbleToBuy()
  // must have passed, or there is no card to find and Unset would be used as an index.
  const int payment = counting::lowestHeld(counts_[buyer], Two, BigJoker);
  getCard(buyer, seller, payment);
  return payment;
}

void RuleBuyCard::getCard(int from, int to, int value) {
  --counts_[from][value];
  ++counts_[to][value];
}

void RuleBuyCard::record(int buyer, int seller, int value, int payment) {
  records_.push_back({buyer, seller, value, payment});
}

// Buying 3s and 4s (买3买4): every seat that lacks the value gets one, for a wild card or for nothing.

#include "Engine/core/Log.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/hand/RuleBuyCard.h"
#include "game/rules/values/CardMoveVO.h"
#include "offline/referee/OfflineLogic.h"

namespace {

constexpr const char* Heading = "买3买4";
constexpr int BuySeconds = 5;
const std::vector<int> Bought{CardValue::Three, CardValue::Four};

}  // namespace

void OfflineLogic::buy() {
  announceBuy(Phase::Buy, Heading);
  buyCards(Bought, everySeat(true), game_.record_buy);
}

// The values and seats must be the same as in buy, or buyCards discards the prepared round and
// works it out again.
void OfflineLogic::prepareBuy() { preparePurchases(Heading, Bought, everySeat(true)); }

void OfflineLogic::announceBuy(int step, const char* heading) {
  game_.process = step;
  onProcess(step, BuySeconds, Player);
  engine::log::info("流程4: 买牌");
  showHeading(heading);
}

// The seats' counts before the purchases, then what the market logs as it works them out, and the cards that change
// hands as each purchase leaves the hands for the next.
OfflineLogic::Purchases OfflineLogic::workOutPurchases(const std::vector<int>& values,
                                                       const PerSeat<bool>& takingPart) const {
  Purchases round{values, takingPart, model_.getDeck()};
  // A second copy to work on. round.hands stays as the hands were at the start, so that buyCards
  // can compare it with the model.
  PerSeat<Cards> hands = round.hands;
  PerSeat<ValueCounts> counts = model_.getSameCount();
  // What is logged inside is kept with the round until buyCards writes it, so a prepared round
  // that gets discarded leaves no lines in the log.
  round.lines.hold([&] {
    for (int seat : AllSeats) {
      using namespace CardValue;
      engine::log::info("Player%d:大王=%d, 小王=%d, 2=%d, 3=%d, 4=%d", seat, counts[seat][BigJoker],
                        counts[seat][SmallJoker], counts[seat][Two], counts[seat][Three], counts[seat][Four]);
    }
    // The list of purchases follows from the hands at the start, but the cards for each are picked
    // from the hands as the earlier purchases left them.
    for (const QVCARDBUY& purchase : RuleBuyCard::getBuyCards(round.hands, Player, values, takingPart)) {
      Purchases::Purchase& made = round.purchases.emplace_back();
      const auto move = [&](int from, int to, int value) {
        const Transfer& transfer = made.transfers.emplace_back(chooseTransfer(hands[from], counts[from], from, to, value));
        OfflineModel::removeFrom(hands[from], counts[from], transfer.move.cards);
        // The giver loses the ids in move.cards, while the receiver gets the ids in received,
        // which can differ for a wild card.
        OfflineModel::addTo(hands[to], counts[to], transfer.received);
        return transfer.move.cards.empty() ? QVTRIBUTECONTENT::NoCard : transfer.move.cards.front();
      };
      const std::string buyer = relativeSeatName(purchase.buyer);
      const std::string seller = relativeSeatName(purchase.seller);
      const int card = move(purchase.seller, purchase.buyer, purchase.value);
      // A purchase without payment is a gift: one transfer and one item in the line. A paid one
      // makes two transfers, the card first and then the price, and its line is a gain or a loss
      // according to the side of the buyer, who pays.
      if (purchase.payment == Unset) {
        made.line = {QVTRIBUTELIST::Other, {{card, seller + "向" + buyer + "送"}}};
      } else {
        const int price = move(purchase.buyer, purchase.seller, purchase.payment);
        made.line = {lineKind(purchase.buyer, purchase.seller), {{price, buyer + "用"}, {card, "向" + seller + "买"}}};
      }
    }
  });
  return round;
}

// The table may make ahead what it will show of them: the cards that fly, and the record's lines under the heading.
void OfflineLogic::preparePurchases(const char* heading, const std::vector<int>& values,
                                    const PerSeat<bool>& takingPart) {
  // Only the result is kept; the model's hands stay untouched until buyCards.
  preparedPurchases_ = workOutPurchases(values, takingPart);
  std::vector<QVCARDMOVE> moves;
  Record lines{getTributeList(QVTRIBUTELIST::Heading, heading)};
  for (const Purchases::Purchase& purchase : preparedPurchases_->purchases) {
    for (const Transfer& transfer : purchase.transfers) moves.push_back(transfer.move);
    lines.push_back(purchase.line);
  }
  // With no moves there are no flying cards to prepare, but the record still gets its heading.
  if (!moves.empty()) dispatchEvent("PREPARE_CARD_MOVES", CardMoveVO::create(std::move(moves), TributeKind::Buy));
  dispatchEvent("PREPARE_TRIBUTE_RECORD", &lines);
}

void OfflineLogic::buyCards(const std::vector<int>& values, const PerSeat<bool>& takingPart, Record& record) {
  // The exchange takes the prepared round out, so it serves one call at most.
  std::optional<Purchases> round = std::exchange(preparedPurchases_, std::nullopt);
  // A prepared round counts only if the values, the seats taking part and all the hands are still
  // the same. Otherwise it is worked out afresh, so stale transfers do not reach the model.
  if (!round || round->values != values || round->takingPart != takingPart || round->hands != model_.getDeck()) {
    round = workOutPurchases(values, takingPart);
  }
  round->lines.write();

  std::vector<QVCARDMOVE> moves;
  for (Purchases::Purchase& purchase : round->purchases) {
    for (Transfer& transfer : purchase.transfers) {
      // Transfers are applied in the order in which they were worked out, because a later one may
      // pass on a card that an earlier one brought.
      model_.removeCards(transfer.move.from, transfer.move.cards);
      model_.addCards(transfer.move.to, transfer.received);
      moves.push_back(std::move(transfer.move));
    }
    addToRecord(record, std::move(purchase.line));
  }
  // Nothing will fly, so no animation would report its end, and the phase is ended directly.
  if (moves.empty()) return buyEnd();

  save();
  // The listener is in place before the animation is asked for, so its end cannot be missed.
  addEventListener("EVT_BUY_ANIM_END", &OfflineLogic::buyEnd);
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), TributeKind::Buy));
}

// A wild card arrives marked like a tribute. It can still pay for a later purchase of the same round.
OfflineLogic::Transfer OfflineLogic::chooseTransfer(const Cards& hand, const ValueCounts& counts, int from, int to,
                                                    int value) {
  Cards cards = RuleCard::getCardByValue(hand, counts, 1, value, true);
  for (int id : cards) engine::log::info("Move %d from %d to %d", id, from, to);
  // Values below Two keep their ids; from Two up the receiver's ids are the marked ones, while the
  // move keeps the originals for the giver's side.
  Cards received = value >= CardValue::Two ? RuleCard::transToTributes(cards) : cards;
  return {{from, to, std::move(cards), 1}, std::move(received)};
}

// Carries out a single transfer on the model at once, where workOutPurchases tries a whole round
// on copies.
QVCARDMOVE OfflineLogic::onBuyItem(int from, int to, int value) {
  Transfer transfer = chooseTransfer(model_.getDeck(from), model_.getSameCount(from), from, to, value);
  model_.removeCards(from, transfer.move.cards);
  model_.addCards(to, transfer.received);
  // A member of a local is not moved by a plain return, so the move is written out to avoid
  // copying the cards.
  return std::move(transfer.move);
}

void OfflineLogic::buyEnd() {
  // buyCards also calls this directly when nothing moved, and then no listener had been added.
  removeEventListener("EVT_BUY_ANIM_END");
  showDecks();
  refreshCardCounter();
  afterBuy();
}

// Only shows the stored lines again; no cards change hands.
void OfflineLogic::restoreBuy() { showRecord(Heading, game_.record_buy); }

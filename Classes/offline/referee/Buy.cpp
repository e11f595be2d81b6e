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

void OfflineLogic::prepareBuy() { preparePurchases(Bought, everySeat(true)); }

void OfflineLogic::announceBuy(int step, const char* heading) {
  game_.process = step;
  onProcess(step, BuySeconds, Player);
  engine::log::info("流程4: 买牌");
  showHeading(heading);
}

// The seats' counts before the purchases, then what the market logs as it works them out.
OfflineLogic::Purchases OfflineLogic::workOutPurchases(const std::vector<int>& values,
                                                       const PerSeat<bool>& takingPart) const {
  Purchases round{values, takingPart, model_.getDeck()};
  round.lines.hold([&] {
    for (int seat : AllSeats) {
      using namespace CardValue;
      const ValueCounts& counts = model_.getSameCount(seat);
      engine::log::info("Player%d:大王=%d, 小王=%d, 2=%d, 3=%d, 4=%d", seat, counts[BigJoker], counts[SmallJoker],
                        counts[Two], counts[Three], counts[Four]);
    }
    round.purchases = RuleBuyCard::getBuyCards(round.hands, Player, values, takingPart);
  });
  return round;
}

void OfflineLogic::preparePurchases(const std::vector<int>& values, const PerSeat<bool>& takingPart) {
  preparedPurchases_ = workOutPurchases(values, takingPart);
}

void OfflineLogic::buyCards(const std::vector<int>& values, const PerSeat<bool>& takingPart, Record& record) {
  std::optional<Purchases> round = std::exchange(preparedPurchases_, std::nullopt);
  if (!round || round->values != values || round->takingPart != takingPart || round->hands != model_.getDeck()) {
    round = workOutPurchases(values, takingPart);
  }
  round->lines.write();

  std::vector<QVCARDMOVE> moves;
  const auto move = [&](int from, int to, int value) {
    const Cards& cards = moves.emplace_back(onBuyItem(from, to, value)).cards;
    return cards.empty() ? QVTRIBUTECONTENT::NoCard : cards.front();
  };
  for (const QVCARDBUY& purchase : round->purchases) {
    const std::string buyer = relativeSeatName(purchase.buyer);
    const std::string seller = relativeSeatName(purchase.seller);
    const int card = move(purchase.seller, purchase.buyer, purchase.value);
    if (purchase.payment == Unset) {
      addToRecord(record, {QVTRIBUTELIST::Other, {{card, seller + "向" + buyer + "送"}}});
    } else {
      const int price = move(purchase.buyer, purchase.seller, purchase.payment);
      addToRecord(record,
                  {lineKind(purchase.buyer, purchase.seller), {{price, buyer + "用"}, {card, "向" + seller + "买"}}});
    }
  }
  if (moves.empty()) return buyEnd();

  save();
  addEventListener("EVT_BUY_ANIM_END", &OfflineLogic::buyEnd);
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), TributeKind::Buy));
}

// A wild card arrives marked like a tribute. It can still pay for a later purchase of the same round.
QVCARDMOVE OfflineLogic::onBuyItem(int from, int to, int value) {
  const Cards cards = RuleCard::getCardByValue(model_.getDeck(from), model_.getSameCount(from), 1, value, true);
  model_.removeCards(from, cards);
  model_.addCards(to, value >= CardValue::Two ? RuleCard::transToTributes(cards) : cards);
  for (int id : cards) engine::log::info("Move %d from %d to %d", id, from, to);
  return {from, to, cards, 1};
}

void OfflineLogic::buyEnd() {
  removeEventListener("EVT_BUY_ANIM_END");
  showDecks();
  refreshCardCounter();
  afterBuy();
}

void OfflineLogic::restoreBuy() { showRecord(Heading, game_.record_buy); }

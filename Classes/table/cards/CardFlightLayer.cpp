/*
 * Flies cards from giving to receiving seats, for subclasses that choose which moves to show.
 * Cards may be made ahead by one event and are then used up by the launch that follows. rowStart()
 * gives both the flights' targets and the box that landing() reports, so the two agree.
 */
#include "table/cards/CardFlightLayer.h"

#include <algorithm>

#include "game/GameConfig.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/CardMoveVO.h"
#include "table/cards/Card.h"

using game::GameConfig;

namespace {

constexpr float CardScale = 0.5f;
constexpr float CardStep = 20;
constexpr float FlightSeconds = 1.5f;
constexpr float RestSeconds = 1.5f;
constexpr float LocalHeadWidth = 0.67f * 120;
constexpr float LocalGap = 6;

// Where the first of so many cards lands: on the side of the seat that faces the table's middle. The local player's
// cards land above his head, for the bar beside it holds his level and balances.
Vec2 rowStart(int seat, int cards) {
  // The row's centre lies (80.4 + 86.5) / 2 + 6, about 89 units, above the local position: half
  // the head, half a scaled card and the gap.
  if (seat == LocalSeat)
    return GameConfig::posLocalInGame + win::fit(0, (LocalHeadWidth + Card::Height * CardScale) / 2 + LocalGap);
  const bool isOnTheRight = seat < oppositeOf(LocalSeat);
  // On the right the row starts further out the longer it is: three cards start at -110, and steps
  // of 20 put the last at -70, mirroring the 70 on the left.
  return GameConfig::posRoles[seat] + win::point(isOnTheRight ? -CardStep * cards - 50 : 70, 0);
}

}  // namespace

Rect CardFlightLayer::landing(int seat, int cards) {
  const Size card{Card::Width * CardScale * win::scaleFit, Card::Height * CardScale * win::scaleFit};
  const Vec2 first = rowStart(seat, cards);
  // The cards overlap, so only the last adds its full width: at scale 1, three cards take 2 * 20 +
  // 65 = 105.
  const float rowWidth = CardStep * win::scaleX * static_cast<float>(std::max(cards - 1, 0)) + card.width;
  return {first - Vec2(card.width / 2, card.height / 2), {rowWidth, card.height}};
}

void CardFlightLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_CARD_MOVES", &CardFlightLayer::onShowCardMoves);
  addEventListener("PREPARE_CARD_MOVES", &CardFlightLayer::onPrepareCardMoves);
  for (const char* event : {"SHOW_START", "SHOW_VIDEO_PROCESS"}) {
    addEventListener(event, [this] {
      removeAllChildren();
      madeAhead_.clear();
    });
  }
}

void CardFlightLayer::onExit() {
  removeAllEventListeners();
  madeAhead_.clear();
  Layer::onExit();
}

// Pass the same markAsTribute as to the later launch(): it changes the ids by which the cards are
// found again.
void CardFlightLayer::makeAhead(const CardMoveVO& moves, bool markAsTribute) {
  madeAhead_.clear();
  for (const QVCARDMOVE& move : moves.getMoves()) {
    if (!isSeat(move.from) || !isSeat(move.to)) continue;
    for (int id : markAsTribute ? RuleCard::transToTributes(move.cards) : move.cards)
      madeAhead_.emplace_back(Card::create(id));
  }
}

RefPtr<Card> CardFlightLayer::takeMadeAhead(int id) {
  const auto made = std::ranges::find(madeAhead_, id, &Card::getCardID);
  if (made == madeAhead_.end()) return Card::create(id);
  RefPtr<Card> card = std::move(*made);
  // Several decks can hold equal ids, so a card taken must leave the list or it would be handed
  // out twice.
  madeAhead_.erase(made);
  return card;
}

void CardFlightLayer::launch(const CardMoveVO& moves, bool markAsTribute) {
  // A row's start depends on how many cards its seat gets from all givers, so targets are set only
  // once every move is sorted.
  PerSeat<std::vector<Card*>> received;
  for (const QVCARDMOVE& move : moves.getMoves()) {
    if (!isSeat(move.from) || !isSeat(move.to)) continue;
    for (int id : markAsTribute ? RuleCard::transToTributes(move.cards) : move.cards) {
      Card* card = add(this, takeMadeAhead(id).get()).at(GameConfig::posRoles[move.from]).scale(win::scaleFit * CardScale);
      received[move.to].push_back(card);
    }
  }
  madeAhead_.clear();
  std::vector<act::Move> flights;
  std::vector<RefPtr<Card>> flown;
  for (int seat : AllSeats) {
    Vec2 target = rowStart(seat, std::ssize(received[seat]));
    for (Card* card : received[seat]) {
      flights.push_back({card, target});
      flown.emplace_back(card);
      target.x += CardStep * win::scaleX;
    }
  }
  if (flights.empty()) return;
  // One action flies them all; they rest where they land, and go.
  const auto leave = [flown = std::move(flown)] {
    for (const RefPtr<Card>& card : flown) card->removeFromParent();
  };
  runAction(act::sequence(act::moveEachTo(FlightSeconds, flights), act::delay(RestSeconds), act::call(leave)));
}

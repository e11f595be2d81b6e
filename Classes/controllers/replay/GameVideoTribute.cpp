// The cards that change hands in a replay before the play: bought cards, tributes and their return.
#include <cinttypes>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/TributeRecords.h"
#include "controllers/replay/GameVideoLogic.h"
#include "controllers/replay/ReplaySeats.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/CardMoveVO.h"
#include "records/TableStatus.h"
#include "zudedIvizodez.pb.h"

using namespace replay;

namespace {

// The code of a return acknowledgement that fires SHOW_TRI_BACK_AUTO. It doesn't end the handling:
// the hand is still refreshed and the choice can still open again.
constexpr int ChosenByServer = 2;
// The NTFTribute types, which name their kind of card move.
constexpr int FirstTributeType = TributeKind::Point;
// OnNTFTribute tests the two bounds as one range, so a value between Point and Top3 counts as a
// tribute type too.
constexpr int LastTributeType = TributeKind::Top3;

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

// A purchase gives one or two moves. With a bought card 5 and a cost card 9, card 5 goes from
// user_from to user_to and card 9 goes back the other way; a cost id of 0 or less means that
// nothing goes back.
void GameVideoLogic::OnNTFBuyCards(const NTFBuyCards& message) {
  engine::log::info("GameVideoLogic::OnNTFBuyCards");
  std::vector<QVCARDMOVE> moves;
  // Changes the model at once and notes the same move for the view, which gets it under the id
  // that the notice carries, by seat and not by user id.
  const auto move = [&](int64_t from, int64_t to, int card) {
    moveCards(static_cast<uint64_t>(from), static_cast<uint64_t>(to), {RuleCard::transToCommon(card)}, {card});
    moves.push_back({seatOf(from), seatOf(to), {card}, 1});
  };
  for (const BuyItem& item : message.buy_list()) {
    move(item.user_from_id(), item.user_to_id(), item.card_buy_id());
    if (item.card_cost_id() > 0) move(item.user_to_id(), item.user_from_id(), item.card_cost_id());
  }
  // The hand is read back from the game model, so this has to wait until the loop has made its
  // moves. Without a gamer_ only the model and the view's event carry the change.
  if (gamer_) gamer_->setDeck(gameModel().getDeck(), gameModel().getSameCount());
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), TributeKind::Buy));
  onShowDeck();
}

// A 闷贡 moves as kind 3, as at the online table. The receiver holds the cards marked as tribute, as the plays of
// them name them, whether or not the notice marked them.
void GameVideoLogic::OnNTFTribute(const NTFTribute& message) {
  engine::log::info("GameVideoLogic::OnNTFTribute >>> len=%d", message.tribute_list_size());
  std::vector<QVCARDMOVE> moves;
  for (const TributeItem& item : message.tribute_list()) {
    const Cards cards = cardsOf(item.card_id());
    moveCards(static_cast<uint64_t>(item.from_id()), static_cast<uint64_t>(item.to_id()),
              RuleCard::transToCommmons(cards), RuleCard::transToTributes(cards));
    moves.push_back({seatOf(item.from_id()), seatOf(item.to_id()), cards, item.need_num()});
  }
  const int type = message.type();
  // The cards have already moved in the model by now. A type outside the range only skips the log
  // line and the event.
  if (type < FirstTributeType || type > LastTributeType) return;
  engine::log::info("[进%s]", getTributeName(type).c_str());
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), type));
}

// Stepping back over my own return gives me the cards back.
void GameVideoLogic::OnNTFTributeBack(const NTFTributeBack& message) {
  engine::log::info("GameVideoLogic::OnNTFTributeBack >>> [%" PRId64 "] to [%" PRId64 "]", message.from_id(),
                    message.to_id());
  // Both players' cards change in the common form, so a tribute mark on the recorded ids plays no
  // part here.
  const Cards cards = RuleCard::transToCommmons(cardsOf(message.card_id()));
  const bool mine = isViewed(message.from_id());
  isViewed(message.to_id()) ? addMyGameCards(cards) : addGameCards(static_cast<uint64_t>(message.to_id()), cards);
  if (mine) {
    rollingBack() ? gameModel().addCards(cards) : gameModel().removeValidTributeBack(cards);
    // The pending choice ends in both directions of play, once the return is applied or taken
    // back.
    gameModel().clearMyOption();
  } else {
    removeGameCards(static_cast<uint64_t>(message.from_id()), cards);
  }
  const QVCARDMOVE move{seatOf(message.from_id()), seatOf(message.to_id()), cards, static_cast<int>(cards.size())};
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create({move}, TributeKind::Back));
  // Returns between two other players leave the viewed hand as it is, so they need no refresh.
  if (mine || isViewed(message.to_id())) refreshGamer();
}

void GameVideoLogic::OnNTFTributeBackDebt(const NTFTributeBackDebt& message) {
  engine::log::info("GameVideoLogic::OnNTFTributeBackDebt >>> [%" PRId64 "] to [%" PRId64 "]", message.from_id(),
                    message.to_id());
  // Only the viewed player's own debt opens a choice; what the others owe is skipped.
  if (!isViewed(message.from_id())) return;
  // Stored before the gamer_ test, so the sequence number is kept even when no choice can be
  // opened.
  gameModel().setMyOptionTokenSeq(message.token_seq());
  if (!gamer_) return;
  refreshGamer();
  // The choice opens with no time left, and the 0 passed to onMyTokenTriBack below agrees with it.
  gameModel().setTriBackTimeRemain(0);
  const int receiver = seatOf(message.to_id());
  const std::string name = gameModel().isNickShowable() ? nickOf(message.to_id()) : relativeSeatName(receiver);
  onMyTokenTriBack({LocalSeat, receiver, message.need_num(), false, 0}, 0, name);
}

// Code 0 closes the return. After other codes the choice opens again for the cards still owed: if
// two were asked for and need_num is 1, it asks for one.
void GameVideoLogic::OnTributeBackAck(const ACKTributeBack& message) {
  engine::log::info("GameVideoLogic::OnTributeBackAck >>> code=%d", message.code());
  dispatchEvent("SHOW_CLOCK_STOP");
  if (message.code() == 0) return gameModel().clearTributeBack();
  if (message.code() == ChosenByServer) {
    dispatchEvent("SHOW_TRI_BACK_AUTO");
  } else if (message.invalidcardid_size() > 0) {
    dispatchEvent("SHOW_TRI_BACK_INVALID", getTributeValues(cardsOf(message.invalidcardid())));
  }
  refreshGamer();
  if (message.need_num() <= 0) return;
  gameModel().setMyOptionTokenSeq(message.token_seq());
  // The count is changed in a copy, so the receiver and the other fields stay those of the tribute
  // kept in the model.
  QVTRIBUTE tribute = gameModel().getTributeBack();
  tribute.count = message.need_num();
  onMyTokenTriBack(tribute, static_cast<float>(gameModel().getTriBackTimeRemain()), gameModel().getTributeBackToNick());
}

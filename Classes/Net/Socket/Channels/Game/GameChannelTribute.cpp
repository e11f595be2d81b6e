// The cards that change hands before the play: tributes and their return, bought cards, and the first play.
#include <cinttypes>
#include <map>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/Channels/Game/TributeRecords.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/turn/RuleAutoOption.h"
#include "game/rules/values/CardMoveVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "records/Process.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

constexpr int FirstPlayToken = 19;
constexpr int NaturalPoint = 3;
// Passed as both leading arguments of setMyOption, and equal to MyOption::TributeBack in
// Seating.h, so the two have to change together.
constexpr int TributeBackOption = 8;
constexpr int Manual = 0;
constexpr int Automatic = 1;

// NTFBuyCardRecord's token types, and their headings.
const std::map<int, std::string> BuyHeadings{{2, "买3买4"}, {16, "买3"}, {17, "买4"}};

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) { return {ids.begin(), ids.end()}; }

// The giver loses the cards and the receiver gains them. In my own hand they become plain cards.
void moveCards(uint64_t giver, uint64_t receiver, Cards cards) {
  GameModel& game = *app->gameModel;
  if (isMe(giver)) {
    cards = RuleCard::transToCommmons(cards);
    game.removeCards(cards);
  } else {
    game.delCardIds(giver, cards);
  }
  if (isMe(receiver)) {
    game.addCards(cards);
  } else {
    game.addCardIds(receiver, cards);
  }
}

}  // namespace

// The event carries the address of the local copy, which dies when this returns, so a listener
// that wants to keep the line has to copy it.
void GameChannel::record(const QVTRIBUTELIST& line) const {
  QVTRIBUTELIST copy = line;
  dispatchEvent("SHOW_TRIBUTE_RECORD", &copy);
}

// Writes record lines and moves no cards, which is why OnNTFTributeRecord can run past tributes
// through it without touching the hands. A user without a seat drops the whole entry, log line
// included.
void GameChannel::onTribute(uint64_t giver, uint64_t receiver, int type, const Cards& cards, int needed,
                            int degree) const {
  const int from = seatOf(giver);
  const int to = seatOf(receiver);
  if (!isSeat(from) || !isSeat(to)) return;
  engine::log::info("GameChannel::onTribute >>>[type=%d] [%" PRIu64 "] to [%" PRIu64 "] %d:[%s]", type, giver, receiver,
                    needed, getTributeValues(cards).c_str());
  for (const QVTRIBUTELIST& line : getTributeLines(from, to, type, cards, needed, degree)) record(line);
}

void GameChannel::onBuyCard(uint64_t seller, uint64_t buyer, int bought, int cost) const {
  engine::log::info("GameChannel::onBuyCard >>> [u=%" PRIu64 "] to [%" PRIu64 "], buy=%d, cost=%d", seller, buyer,
                    bought, cost);
  for (const QVTRIBUTELIST& line : getBuyCardLines(seatOf(seller), seatOf(buyer), bought, cost)) record(line);
}

// Each item is first recorded, then noted as a move, then applied to the hands. The moves are
// gathered so that one event shows the whole message.
void GameChannel::OnNTFTribute(const NTFTribute& message) {
  engine::log::info("GameChannel::OnNTFTribute >>> type=%d, len=%d", message.type(), message.tribute_list_size());
  std::vector<QVCARDMOVE> moves;
  for (const TributeItem& item : message.tribute_list()) {
    const Cards cards = cardsOf(item.card_id());
    onTribute(item.from_id(), item.to_id(), message.type(), cards, item.need_num(), item.pointdegree());
    moves.push_back({seatOf(item.from_id()), seatOf(item.to_id()), cards, item.need_num()});
    moveCards(item.from_id(), item.to_id(), cards);
  }
  // With type Unset the records and hands above are still updated, but no movement is shown.
  if (message.type() != Unset) dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), message.type()));
}

void GameChannel::OnNTFTributeBack(const NTFTributeBack& message) {
  const Cards returned = cardsOf(message.card_id());
  engine::log::info("GameChannel::OnNTFTributeBack >>> [%" PRIu64 "] to [%" PRIu64 "] %s", message.from_id(),
                    message.to_id(), getTributeValues(returned).c_str());
  // The needed count equals the number returned, so getTributeLines cannot add a refusal line, and
  // degree 0 leaves the degree text out.
  onTribute(message.from_id(), message.to_id(), TributeKind::Back, returned, std::ssize(returned), 0);
  // The record above keeps the ids as they came; the hands and the shown move below use the plain
  // cards.
  const Cards cards = RuleCard::transToCommmons(returned);
  GameModel& game = *app->gameModel;
  if (isMe(message.to_id())) {
    game.addCards(cards);
  } else {
    game.addCardIds(message.to_id(), cards);
  }
  // My own returned cards leave through removeValidTributeBack, and the pending option is cleared
  // with them because this message settles it.
  if (isMe(message.from_id())) {
    game.removeValidTributeBack(cards);
    game.clearMyOption();
  }
  const QVCARDMOVE move{seatOf(message.from_id()), seatOf(message.to_id()), cards, static_cast<int>(cards.size())};
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create({move}, TributeKind::Back));
  if (isMe(message.from_id()) || isMe(message.to_id())) refreshGamer();
}

// Asks the local player to return a tribute; a debt owed by another seat is logged and otherwise
// ignored. The answer goes out through onOptionTributeBack or onOptionAutoTributeBack.
void GameChannel::OnNTFTributeBackDebt(const NTFTributeBackDebt& message) {
  engine::log::info("GameChannel::OnNTFTributeBackDebt >>> [%" PRIu64 "] to [%" PRIu64 "]", message.from_id(),
                    message.to_id());
  if (!isMe(message.from_id())) return;
  GameModel& game = *app->gameModel;
  // Stored before the gamer_ check, so the model holds the current sequence number even when there
  // is nobody to ask.
  game.setMyOptionTokenSeq(message.token_seq());
  if (!gamer_) return;
  refreshGamer();
  // Kept because OnTributeBackAck reads it again if the question has to be repeated.
  game.setTriBackTimeRemain(message.time());
  const int receiver = seatOf(message.to_id());
  const std::string name = game.isNickShowable() ? nickOf(message.to_id()) : seatName(receiver);
  // The false is a placeholder: onMyTokenTriBack works out is_natural_point itself.
  onMyTokenTriBack({LocalSeat, receiver, message.need_num(), false, 0}, message.time(), name);
}

// Code 0 ends the exchange and forgets the task. With other codes the gamer's deck is restored
// from the model and, if cards are still owed, the question is put again.
void GameChannel::OnTributeBackAck(const ACKTributeBack& message) {
  constexpr int ChosenByServer = 2;
  engine::log::info("GameChannel::OnTributeBackAck >>> code=%d", message.code());
  dispatchEvent("SHOW_CLOCK_STOP");
  GameModel& game = *app->gameModel;
  if (message.code() == 0) {
    game.clearTributeBack();
    return;
  }
  // This code is tested first, so invalid card ids that come along with it are not reported.
  if (message.code() == ChosenByServer) {
    dispatchEvent("SHOW_TRI_BACK_AUTO");
  } else if (message.invalidcardid_size() > 0) {
    dispatchEvent("SHOW_TRI_BACK_INVALID", getTributeValues(cardsOf(message.invalidcardid())));
  }
  if (!gamer_) return;
  // The model's deck replaces whatever the gamer held after the choice, before it is shown and
  // before a new question can use it.
  gamer_->setDeck(game.getDeck(), game.getSameCount());
  onShowDeck();
  // A repeated question has its own sequence number and count. If two cards were asked for and
  // need_num is now 1, the stored task is reused with count 1, the same receiver and the time the
  // model has left.
  if (message.need_num() > 0) {
    game.setMyOptionTokenSeq(message.token_seq());
    QVTRIBUTE task = game.getTributeBack();
    task.count = message.need_num();
    onMyTokenTriBack(task, game.getTriBackTimeRemain(), game.getTributeBackToNick());
  }
}

// Shared by the first question and its repeat. The task is stored before anyone is asked, because
// onOptionAutoTributeBack later reads the count from the model. Both callers here have already
// returned if there is no gamer_.
void GameChannel::onMyTokenTriBack(QVTRIBUTE task, float seconds, const std::string& receiverName) {
  GameModel& game = *app->gameModel;
  // Worked out afresh from the receiver's status point, overwriting what the caller put there.
  task.is_natural_point = game.getStatusPoint(task.seat_to) == NaturalPoint;
  game.setTributeBack(task, receiverName);
  // The process takes whole seconds, so 9.7 becomes 9, while the gamer below gets the unrounded
  // time.
  QVPROCESS process{Phase::TributeBack, static_cast<int>(seconds), LocalSeat, true,
                    engine::ValueMap{{"count", task.count}, {"nick", receiverName}}};
  dispatchEvent("SHOW_MY_PROCESS", &process);
  // The process event above is sent either way; canAsk holds back just the request to the gamer.
  if (canAsk()) gamer_->optTributeBack(seconds, task);
}

void GameChannel::onOptionTributeBack(const QVCARDMOVE& choice) {
  app->gameModel->setMyOption(TributeBackOption, TributeBackOption, Manual, choice.cards);
  // The sequence number is the one last stored by OnNTFTributeBackDebt or OnTributeBackAck, which
  // ties the answer to the latest question. The final false marks a choice made by hand.
  app->gameService->SendTributeBack(choice.cards, app->gameModel->getMyOptionTokenSeq(), false);
}

// Answers in the player's place. It needs the task that onMyTokenTriBack stored, since the number
// of cards to pick comes from there.
void GameChannel::onOptionAutoTributeBack() {
  stopClock(LocalSeat);
  GameModel& game = *app->gameModel;
  const Cards cards =
      RuleAutoOption::getAutoTributeBack(game.getDeck(), game.getSameCount(), game.getTributeBack().count);
  game.setMyOption(TributeBackOption, TributeBackOption, Automatic, cards);
  app->gameService->SendTributeBack(cards, game.getMyOptionTokenSeq(), true);
}

void GameChannel::OnNTFBuyCards(const NTFBuyCards& message) {
  engine::log::info("GameChannel::OnNTFBuyCards");
  GameModel& game = *app->gameModel;
  Cards added;
  Cards removed;
  std::vector<QVCARDMOVE> moves;
  // A card that changes hands: mine go to the lists, others' are moved at once.
  const auto hand = [&](uint64_t from, uint64_t to, int card) {
    // The plain form is used to take a card out of a hand; the receiving side gets the id as it
    // came.
    const int plain = RuleCard::transToCommon(card);
    if (isMe(from)) {
      removed.push_back(plain);
    } else {
      game.delCardIds(from, {plain});
    }
    if (isMe(to)) {
      added.push_back(card);
    } else {
      game.addCardIds(to, {card});
    }
  };
  for (const BuyItem& item : message.buy_list()) {
    onBuyCard(item.user_from_id(), item.user_to_id(), item.card_buy_id(), item.card_cost_id());
    hand(item.user_from_id(), item.user_to_id(), item.card_buy_id());
    moves.push_back({seatOf(item.user_from_id()), seatOf(item.user_to_id()), {item.card_buy_id()}, 1});
    // A cost id of 0 or below means the card was given, so nothing travels back.
    if (item.card_cost_id() > 0) {
      hand(item.user_to_id(), item.user_from_id(), item.card_cost_id());
      moves.push_back({seatOf(item.user_to_id()), seatOf(item.user_from_id()), {item.card_cost_id()}, 1});
    }
  }
  if (!added.empty()) game.addCards(added);
  if (!removed.empty()) game.removeCards(removed);
  // Comes after both lists, so the gamer never gets a deck with half of the exchange in it.
  if (gamer_) gamer_->setDeck(game.getDeck(), game.getSameCount());
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), TributeKind::Buy));
}

void GameChannel::OnNTFFirstPlay(const NTFFirstPlay& message) {
  engine::log::info("GameChannel::OnNTFFirstPlay");
  // Ids that are not positive become 0, which onFirstPlay reads as nobody having shown a card. A
  // negative id would otherwise turn into a huge unsigned one.
  onFirstPlay(message.userid() > 0 ? message.userid() : 0, message.cardid(), message.cnt());
}

void GameChannel::OnNTFFirstPlayRecord(const NTFFirstPlayRecord& message) {
  engine::log::info("GameChannel::OnNTFFirstPlayRecord >>> BEGIN");
  record(getTributeList(QVTRIBUTELIST::Heading, "亮3上班"));
  for (const FirstPlayRecordItem& item : message.records()) {
    // Each item also overwrites the first-play user and card in the model, so after the loop the
    // last item's values stand.
    onFirstPlay(item.userid() > 0 ? item.userid() : 0, item.cardid(), item.cnt());
  }
  engine::log::info("GameChannel::OnNTFFirstPlayRecord >>> END");
}

// Handles both the live message and each item of the record. Although const, it changes the shared
// GameModel.
void GameChannel::onFirstPlay(uint64_t userId, int cardId, int count) const {
  engine::log::info("GameChannel::onFirstPlay >>> u=%" PRIu64 ", cardid=%d, count=%d", userId, cardId, count);
  GameModel& game = *app->gameModel;
  game.setMyCardFirstPlay({Unset, -1});
  game.setFstPlayUser(userId);
  game.setCardFirstPlay({cardId, count});
  // Outside the first-play token the model and the record are still updated, but the event is not
  // sent.
  if (game.getCurrentToken() == FirstPlayToken) dispatchEvent("NTF_FIRST_PLAY");
  // With user 0 the seat lookup does not matter, because getFirstPlayLine ignores the seat when
  // nothing was shown.
  record(getFirstPlayLine(userId != 0, seatOf(userId), cardId, count));
}

void GameChannel::onMyTokenFirstPlay() const {
  record(getTributeList(QVTRIBUTELIST::Heading, "亮3上班"));
  app->gameModel->setFstPlay(true);
  // The named copy makes both iterators below come from the same container.
  const Cards hand = app->gameModel->getDeck();
  dispatchEvent("SHOW_DEAL_ANIM", engine::ValueList(hand.begin(), hand.end()));
}

void GameChannel::OnNTFTributeRecord(const NTFTributeRecord& message) {
  engine::log::info("GameChannel::OnNTFTributeRecord");
  // The map orders groups by ascending type and keeps the server's order inside each: types 3, 1,
  // 3 give the item of 1, then both of 3. The pointers refer into the message and are good only as
  // long as it lives.
  std::map<int, std::vector<const TributeRecordItem*>> byType;
  for (const TributeRecordItem& item : message.tribute_list()) byType[item.type()].push_back(&item);
  for (const auto& [type, items] : byType) {
    // A type without a name gets no heading, but its lines are still written, under whatever came
    // before.
    if (const std::string name = getTributeName(type); !name.empty()) {
      record(getTributeList(QVTRIBUTELIST::Heading, name));
    }
    for (const TributeRecordItem* item : items) {
      onTribute(item->from_id(), item->to_id(), type, cardsOf(item->card_id()), item->need_num(), item->pointdegree());
    }
  }
}

void GameChannel::OnNTFBuyCardRecord(const NTFBuyCardRecord& message) {
  engine::log::info("GameChannel::OnNTFBuyCardRecord");
  // Grouped as in OnNTFTributeRecord, so the headed tokens come out in the order 2, 16, 17.
  std::map<int, std::vector<const BuyCardRecordItem*>> byToken;
  for (const BuyCardRecordItem& item : message.buy_list()) byToken[item.token_type()].push_back(&item);
  for (const auto& [token, items] : byToken) {
    // A token missing from BuyHeadings loses just the heading; its purchases are still recorded.
    if (const auto heading = BuyHeadings.find(token); heading != BuyHeadings.end()) {
      record(getTributeList(QVTRIBUTELIST::Heading, heading->second));
    }
    for (const BuyCardRecordItem* item : items) {
      onBuyCard(item->user_from_id(), item->user_to_id(), item->card_buy_id(), item->card_cost_id());
    }
  }
}

void GameChannel::OnNTFTributeSchedule(const NTFTributeSchedule& message) {
  engine::log::info("GameChannel::OnNTFTributeSchedule >>> %d/%d", message.count_idx(), message.count_all());
  // The model is updated before the event, so listeners that read the schedule from it see the new
  // numbers.
  app->gameModel->setGameSchedule(message.count_idx(), message.count_all());
  dispatchEvent("SHOW_TRIBUTE_SCHEDULE", engine::ValueList{message.count_idx(), message.count_all()});
  if (app->gameModel->isShowLeaveMenu() && app->gameTableModel->getGameState() == GameTableModel::HandRunning) {
    dispatchEvent("SHOW_LEAVEMENU_BYRANK");
  }
}

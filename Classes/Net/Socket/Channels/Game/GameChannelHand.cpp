// A hand after its tokens: the deal, plays, passes, burns and stifles, decisions, point status and going out.
#include <algorithm>
#include <cinttypes>
#include <iterator>

#include "Engine/core/Log.h"
#include "Engine/scene/Stage.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/Channels/Game/TributeRecords.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/RuleStatusVO.h"
#include "models/games/RozazeModel.h"
#include "models/offline/SavedForm.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Process.h"
#include "records/SeatStatus.h"
#include "records/TableEvents.h"
#include "records/Turn.h"
#include "util/Format.h"
#include "util/platform/PlatformFunction.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The play types of rooms that count remaining cards in their own way, and hide some marks.
namespace PlayType {
// Shows remaining cards through SHOW_REMAINCARD_COUNT and gets no status marks. The highest play
// is also cleared when its player has gone out and someone else opens the round.
inline constexpr int CountsAll = 3;
// Shows no remaining counts, and a failed point here doesn't go on to mark failed declarations.
inline constexpr int NoCount = 4;
// Behaves like CountsAll in those respects, and in addition leaves out the door lines and names
// the last partner still in.
inline constexpr int Guided = 5;
// Loses only the declared and not declared marks; the other status marks are still shown.
inline constexpr int NoDeclareMarks = 6;
}  // namespace PlayType

// NTFStatusPoint.status_id: the PointStates, and two that come one after the other.
namespace Point {
using namespace PointState;
// Status 4 runs the natural step, then the opened one: both marks go out, and the model ends at
// Opened.
inline constexpr int NaturalThenOpened = 4;
inline constexpr int NaturalThenFailed = 5;
}  // namespace Point

// The counts of remaining cards that the table shows.
constexpr int MaxShownRemaining = 10;

// An id that is no card of the deck, marked for a tribute or not, is left out: it has no face to show.
bool isCardId(int id) {
  // The id is first brought to its unmarked form. It then has to equal that form or the form's
  // tribute mark, so an id that merely maps onto a real card without being either is refused.
  const int common = RuleCard::transToCommon(id);
  return saved::isCard(common) && (id == common || id == RuleCard::transToTribute(common));
}

// Keeps the order and the duplicates of the message. The result may be shorter than the message's
// list, or empty.
Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) {
  Cards cards;
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(cards), isCardId);
  return cards;
}

// Works on its own copy, so the caller's order is untouched.
Cards sortedForShow(Cards cards) {
  std::sort(cards.begin(), cards.end(), RuleCard::compare);
  return cards;
}

}  // namespace

// The old actor is replaced and the new one started before it is given the hand, which
// refreshGamer reads from the model.
void GameChannel::newGamer() {
  gamer_ = NetGamer::create(LocalSeat, true);
  gamer_->start();
  refreshGamer();
}

// The actor is given the model's hand and shows it.
void GameChannel::refreshGamer() {
  if (!gamer_) return;
  gamer_->setDeck(app->gameModel->getDeck(), app->gameModel->getSameCount());
  gamer_->showDeck();
}

void GameChannel::OnNTFGameInit(const NTFGameInit&) {
  engine::log::info("OnNTFGameInit");
  RuleCard::update();
  GameModel& game = *app->gameModel;
  // Has to come before the setters below, which would otherwise be undone by the reset.
  game.resetGameData();
  game.setExpSwitch(true);
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  app->gameTableModel->setGameState(GameTableModel::HandRunning);
  app->gameTableModel->clearPrepayUser();
  game.setStarted(true);
  dispatchEvent("EVT_GAME_START");
  dispatchEvent("NTF_GUESS_CARDS_END");
  // Fetched anew once the frame is drawn, as the table's tasks are.
  engine::stage().afterFrame([] { app->propsDataModel->updatePropInfoSilent(); });
  if (app->rozazeModel->isEnableNoticeTip()) dispatchEvent("NTF_HIDDEN_ROZAZE_NOTICE");
  // A watcher starts with an empty hand and gets the actor here; a player gets one when the cards
  // are dealt.
  if (isWatching()) {
    game.setDeck({});
    newGamer();
    dispatchEvent("NTF_SHOW_WATCH_TIP");
  }
}

void GameChannel::OnNTFDealCards(const NTFDealCards& message) {
  engine::log::info("GameChannel::OnNTFDealCards");
  onDealCards(cardsOf(message.card_id()));
}

void GameChannel::OnNTFReDealCards(const NTFReDealCards& message) {
  engine::log::info("GameChannel::OnNTFReDealCards");
  onDealCards(cardsOf(message.card_id()));
}

void GameChannel::onDealCards(const std::vector<int>& cards) {
  GameModel& game = *app->gameModel;
  game.setStarted(true);
  // A leader remembered from the last hand would otherwise make that user's first play look like
  // the opening of a round.
  roundLeader_ = 0;
  dispatchEvent("SHOW_DEAL_ANIM", engine::ValueList(cards.begin(), cards.end()));
  // The hand must be in the model before newGamer, which draws the actor from it.
  game.setDealtHand(cards);
  newGamer();
}

void GameChannel::OnNTFResetCards(const NTFResetCards& message) {
  engine::log::info("GameChannel::OnNTFResetCards >>> code=%d", message.code_id());
  app->gameModel->setDeck(cardsOf(message.card_id()));
  // Without an actor there is nothing to draw, but the model has already taken the new cards.
  if (!gamer_) return;
  gamer_->setDeck(app->gameModel->getDeck(), app->gameModel->getSameCount());
  onShowDeck();
}

void GameChannel::OnNTFAbortion(const NTFAbortion& message) {
  engine::log::info("GameChannel::OnNTFAbortion");
  app->gameModel->resetGameData();
  // Set again after the reset, so that the abandoned hand still counts as started.
  app->gameModel->setStarted(true);
  // No token and no users: only the burn phase and the message's time are passed.
  onProcess(Unset, Phase::Burn, {}, message.time());
  dispatchEvent("SHOW_ABANDON");
}

void GameChannel::OnNTFPlayCards(const NTFPlayCards& message) {
  engine::log::info("GameChannel::OnNTFPlayCards >>> u=%" PRIu64 ", len=%d", message.user_id(), message.card_id_size());
  dispatchEvent("SHOW_CLOCK_STOP");
  // Whoever played, my token is over. A pass, cover or give clears it only when it is mine.
  onMyTokenClear();
  if (isMe(message.user_id())) {
    // The server's confirmation settles my pending choice, so it must not be resent after a later
    // reconnection.
    app->gameModel->clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    if (app->gameModel->isTakenOver()) PlatformFunction::reportClickEvent("联网-托管-出牌");
  }
  // The pattern index arrives as the door count, and only the value 1 in the kill field counts as
  // a double kill.
  onPlayCards(message.user_id(), cardsOf(message.card_id()), message.gokipattern_idx(), message.tworkill1r() == 1,
              true);
}

void GameChannel::OnNTFPassCards(const NTFPassCards& message) {
  engine::log::info("GameChannel::OnNTFPassCards >>> %" PRIu64, message.user_id());
  // Another player's pass leaves my token and my pending choice alone. The clocks are left to
  // onPassCards, since which ones stop depends on the seat.
  if (isMe(message.user_id())) {
    onMyTokenClear();
    app->gameModel->clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    dispatchEvent("CLEAR_MY_TOKEN");
    if (app->gameModel->isTakenOver()) PlatformFunction::reportClickEvent("联网-托管-过牌");
  }
  onPassCards(message.user_id());
}

void GameChannel::OnNTFCoverCards(const NTFCoverCards& message) {
  engine::log::info("GameChannel::NTFCoverCards >>> %" PRIu64, message.user_id());
  if (isMe(message.user_id())) {
    onMyTokenClear();
    app->gameModel->clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    dispatchEvent("CLEAR_MY_TOKEN");
  }
  onCoverCards(message.user_id());
}

void GameChannel::OnNTFGiveCards(const NTFGiveCards& message) {
  engine::log::info("GameChannel::OnNTFGiveCards >>> %" PRIu64, message.user_id());
  // A give stops the clocks for everyone at once, without the seat test that a pass or cover goes
  // through.
  dispatchEvent("SHOW_CLOCK_STOP");
  if (isMe(message.user_id())) {
    onMyTokenClear();
    app->gameModel->clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    dispatchEvent("CLEAR_MY_TOKEN");
  }
  onGiveCards(message.user_id());
}

bool GameChannel::isShownAlready(int type, const Cards& cards) const {
  GameModel& game = *app->gameModel;
  // The comparison has to come first, because the next line erases what it compares with. For the
  // same reason a second call for one move would no longer find a match.
  const bool same = game.isSamePlayOption({type, cards, false});
  game.setMyPlayOption({});
  return same;
}

// Order matters: the round's old highest play is read and cleared before this play is stored, and
// my hand is reduced before it is redrawn. The model is updated in full even when the table
// already shows the move.
void GameChannel::onPlayCards(uint64_t userId, const Cards& cards, int doorCount, bool doubleKill, bool fromMyHand) {
  GameModel& game = *app->gameModel;
  game.delCardIds(userId, cards);
  const int seat = seatOf(userId);
  if (doubleKill) {
    record(getTributeList(QVTRIBUTELIST::OurGain, "", {seatName(seat) + "大王2杀1，本局输赢翻倍"}));
  }
  // Zero means that this play says nothing about the door, so the earlier number stays.
  if (doorCount > 0) game.setWantDoorSet(doorCount);
  // The expected leader has played, so a new round begins and the last one is cleared away.
  if (userId == roundLeader_) {
    // While the leader is burning, the table is kept unless the leader also holds the highest
    // play. With the burn at seat 2: seat 2 leading over a highest play of seat 1 clears nothing,
    // but over its own highest play it does.
    if (isSeat(seat) && (seat != game.getBurn() || seat == game.getMaxID())) dispatchEvent("SHOW_ROUND_CLEAR", seat);
    // Read before clearRoundMax below, which would lose it.
    const int maxSeat = game.getMaxID();
    // The highest play belongs to someone else who has already gone out, so its mark is removed
    // separately, and only in these two kinds of room.
    if (seat != maxSeat && isSeat(maxSeat) && game.isRanked(maxSeat) &&
        (playType() == PlayType::CountsAll || playType() == PlayType::Guided)) {
      dispatchEvent("CLEAR_MAX");
    }
    game.clearRoundMax();
  }
  // Cleared after whichever play came, so only one play can open the round.
  roundLeader_ = 0;
  onTokenResponse(seat);

  if (gamer_) {
    // For other players, and for my plays with fromMyHand false, the model's hand stays as it is
    // and is only redrawn.
    if (isMe(userId) && fromMyHand) {
      game.removeCards(cards);
      gamer_->setDeck(game.getDeck(), game.getSameCount());
    }
    onShowDeck();
  }
  // Stored before the early return, so that the played cards are known even when nothing new is
  // drawn.
  game.setPlayed(seat, cards);
  if (isMe(userId) && isShownAlready(PlayOption::Play, cards)) return;
  PlayVO* play = PlayVO::create(seat, cards);
  play->setDoubleKill(doubleKill);
  // The mark needs both the seat's wish for the door and goki mode; the number is passed along
  // either way.
  play->setWantDoor(game.isWantDoor(seat) && game.getGokiMode(), game.getWantDoorSet());
  dispatchEvent("SHOW_CARD_PLAYED", play);
}

// A pass or cover by the seat opposite the round's highest play ends the round's clocks.
void GameChannel::stopClockAfterPass(int seat) const {
  // With no valid highest seat, as before anyone has played, the test below fails and only the
  // passing seat's clock stops.
  const int maxSeat = app->gameModel->getMaxID();
  if (isSeat(maxSeat) && isSeat(seat) && seat == oppositeOf(maxSeat)) {
    dispatchEvent("SHOW_CLOCK_STOP");
  } else {
    stopClock(seat);
  }
}

void GameChannel::onPassCards(uint64_t userId) {
  const int seat = seatOf(userId);
  stopClockAfterPass(seat);
  onTokenResponse(seat);
  // The clock and token are handled above even when the pass itself is already on the table.
  if (isMe(userId) && isShownAlready(PlayOption::Pass, {})) return;
  dispatchEvent("SHOW_CARD_PASSED", seat);
}

// A cover is never shown before the server confirms it.
void GameChannel::onCoverCards(uint64_t userId) {
  const int seat = seatOf(userId);
  stopClockAfterPass(seat);
  onTokenResponse(seat);
  // No comparison is needed for a cover, but the move remembered as shown is dropped so that it
  // can't match a later confirmation.
  if (isMe(userId)) app->gameModel->setMyPlayOption({});
  dispatchEvent("SHOW_CARD_COVERED", seat);
}

void GameChannel::onGiveCards(uint64_t userId) {
  const int seat = seatOf(userId);
  stopClock(seat);
  onTokenResponse(seat);
  if (isMe(userId) && isShownAlready(PlayOption::Give, {})) return;
  dispatchEvent("SHOW_CARD_GIVED", seat);
}

void GameChannel::OnNTFBurnCards(const NTFBurnCards& message) {
  engine::log::info("GameChannel::OnNTFBurnCards >>> [%" PRIu64 "] to [%" PRIu64 "]", message.user_from_id(),
                    message.user_to_id());
  dispatchEvent("SHOW_CLOCK_STOP");
  onMyTokenClear();
  dispatchEvent("NET_AUTO_BURN_CANCEL");
  if (!isMe(message.user_from_id()) && !app->gameModel->getMyOption().cards.empty()) {
    dispatchEvent("SHOW_CLEAR_MY_PLAY");
    onShowDeck();
  }
  app->gameModel->clearMyOption();
  dispatchEvent("CLEAR_MY_TOKEN");
  onBurnCards(message.user_from_id(), message.user_to_id(), message.cnt());
}

// The count is only passed on to the view; the burn is entered in the model by onScheduleBurn.
void GameChannel::onBurnCards(uint64_t from, uint64_t to, int count) {
  const int burner = seatOf(from);
  onTokenResponse(burner);
  dispatchEvent("SHOW_BURN_SELECTED", RuleStatusVO::create(burner, seatOf(to), RuleStatusVO::Type::Burn, count));
}

void GameChannel::OnACKBurnCards(const ACKBurnCards&) {
  stopClock(LocalSeat);
  onMyTokenClear();
}

void GameChannel::OnNTFScheduleBurn(const NTFScheduleBurn& message) {
  engine::log::info("GameChannel::OnNTFScheduleBurn >>> u=%" PRIu64 ", s=%d", message.from_id(), message.schedule());
  onScheduleBurn(message.from_id(), message.to_id(), message.schedule());
}

void GameChannel::onScheduleBurn(uint64_t from, uint64_t to, int schedule) {
  constexpr int UnderWay = 1;
  constexpr int Over = 2;
  if (schedule == UnderWay) {
    dispatchEvent("SHOW_BURNING_SELECTED", seatOf(from));
    // onPlayCards reads this seat to decide whether a leading play may clear the table.
    app->gameModel->setBurn(seatOf(from));
  } else if (schedule == Over) {
    // Only the burner clears their own burn display, but the burned seat's animation is hidden for
    // everyone.
    if (isMe(from)) dispatchEvent("SHOW_BURN_CLEAR");
    dispatchEvent("HIDE_BEBURN_ANIMATION", seatOf(to));
    app->gameModel->setBurn(Unset);
  }
}

void GameChannel::OnNTFStatusBurn(const NTFStatusBurn& message) {
  engine::log::info("GameChannel::OnNTFStatusBurn >>> [%" PRIu64 "] to [%" PRIu64 "], s=%d", message.user_from_id(),
                    message.user_to_id(), message.status_id());
  onStatusBurn(message);
}

void GameChannel::onStatusBurn(const NTFStatusBurn& message) {
  constexpr int Failed = 2;
  constexpr int PutOut = 3;
  GameModel& game = *app->gameModel;
  const int from = seatOf(message.user_from_id());
  const int to = seatOf(message.user_to_id());
  const int status = message.status_id();
  // Statuses 0 and 1 both count the burn. The totals go into the model first, because the two
  // marks show the counts read back from it.
  if (status == 0 || status == 1) {
    game.setStatusBurn(from, to, message.user_from_total_tribute(), message.user_to_total_tribute());
    onStatusCount(from, game.getStatusBurnSucc(from), StatusKind::Burns);
    onStatusCount(to, game.getStatusBeBurned(to), StatusKind::Burned);
  } else if (status == Failed) {
    dispatchEvent("SHOW_BURNFAIL_ANIMATION", from);
    // The burner sees the animation without the text, which names the player for the others.
    if (!isMe(message.user_from_id())) {
      dispatchEvent("SHOW_GAME_PROMPT", util::str_format("玩家%s烧牌失败", nickOf(message.user_from_id()).c_str()));
    }
  } else if (status == PutOut) {
    dispatchEvent("SHOW_ANIMMUTUAL",
                  engine::ValueMap{{"fromid", from}, {"toid", to}, {"type", MutualAnim::BrokenBurn}});
  }
}

void GameChannel::OnNTFStifle(const NTFStifle& message) {
  engine::log::info("GameChannel::OnNTFStifle >>> [%" PRIu64 "] to [%" PRIu64 "]", message.user_from_id(),
                    message.user_to_id());
  onStifle(message.user_from_id(), message.user_to_id());
}

void GameChannel::onStifle(uint64_t from, uint64_t to) {
  GameModel& game = *app->gameModel;
  const int stifler = seatOf(from);
  const int stifled = seatOf(to);
  // Counted before it is read, so the stifler's mark includes this stifle. The stifler's mark
  // shows a running total, the stifled seat's a plain 1.
  game.setStatusStifle(stifler, stifled);
  onStatusCount(stifler, game.getStatusStifle(stifler), StatusKind::Stifles);
  onStatusCount(stifled, 1, StatusKind::Stifled);
  dispatchEvent("SHOW_ANIMMUTUAL",
                engine::ValueMap{{"fromid", stifler}, {"toid", stifled}, {"type", MutualAnim::Stifle}});
}

void GameChannel::OnNTFRevolt(const NTFRevolt& message) {
  engine::log::info("GameChannel::OnNTFRevolt >>> u=%" PRIu64 ", r=%d", message.user_id(), message.result_id());
  if (isMe(message.user_id())) app->gameModel->clearMyOption();
  onRevolt(message.user_id(), message.result_id());
}

void GameChannel::onRevolt(uint64_t userId, int result) {
  GameModel& game = *app->gameModel;
  const int seat = seatOf(userId);
  onTokenResponse(seat);
  // A player who doesn't revolt has still answered, so the token is closed above before returning.
  if (result != 0) return;
  dispatchEvent("SHOW_STATUS_REVOLTED", seat);
  // Once true it stays true: after the opposite seat has revolted, a revolt by another seat would
  // otherwise set it back to false.
  if (!game.isOppoRevolted()) game.setOppoRevolted(seat == oppositeOf(LocalSeat));
  if (seat == LocalSeat) game.setRevolted(true);
}

void GameChannel::OnNTFBuy4(const NTFBuy4& message) {
  engine::log::info("GameChannel::OnNTFBuy4 >>> u=%" PRIu64 ", r=%d", message.user_id(), message.result_id());
  if (isMe(message.user_id())) app->gameModel->clearMyOption();
  onBuy4(message.user_id(), message.result_id());
}

void GameChannel::onBuy4(uint64_t userId, int result) {
  constexpr int DoesNotBuy = 1;
  GameModel& game = *app->gameModel;
  const int seat = seatOf(userId);
  onTokenResponse(seat);
  // The token response above goes out even for a user without a seat; the record and the flags
  // need one.
  if (!isSeat(seat)) return;
  // Only a refusal gets a record line, shown with a four of spades.
  if (result == DoesNotBuy) {
    record(getTributeList(QVTRIBUTELIST::Other, "", {seatName(seat) + "不买", "，认点贡"},
                          {RuleCard::createCardID(CardType::Spades, CardValue::Four), QVTRIBUTECONTENT::NoCard}));
  }
  // The model tracks just my answer and that of the seat opposite; for the others only the line
  // remains.
  if (seat == LocalSeat) game.setBuy4(result == 0);
  if (seat == oppositeOf(LocalSeat)) game.setOppoBuy4(result == 0);
}

void GameChannel::OnNTFDoor(const NTFDoor& message) {
  engine::log::info("GameChannel::OnNTFDoor >>> u=%" PRIu64 ", r=%d", message.user_id(), message.result_id());
  if (isMe(message.user_id())) app->gameModel->clearMyOption();
  onWantDoor(message.user_id(), message.result_id());
}

void GameChannel::onWantDoor(uint64_t userId, int result) {
  const int seat = seatOf(userId);
  onTokenResponse(seat);
  if (!isSeat(seat)) return;
  const bool guided = playType() == PlayType::Guided;
  if (result == 0) {
    app->gameModel->setWantDoor(seat);
    if (!guided) onStatusCount(seat, 1, StatusKind::WantsDoor);
  }
  // The line is built from the name, an optional negation and the wish: result 1 gives the name
  // with 不要头, and result 0 the name with 要头.
  if (!guided) record(getTributeList(QVTRIBUTELIST::Other, seatName(seat) + (result == 1 ? "不" : "") + "要头"));
}

void GameChannel::OnNTFDeclare(const NTFDeclare& message) {
  engine::log::info("GameChannel::OnNTFDeclare >>> u=%" PRIu64 ", r=%d", message.user_id(), message.result_id());
  if (isMe(message.user_id())) app->gameModel->clearMyOption();
  onDeclare(message.user_id(), message.result_id());
}

void GameChannel::onDeclare(uint64_t userId, int result) {
  const int seat = seatOf(userId);
  onTokenResponse(seat);
  // Results other than 0 and 1 end the token but leave the declaration undecided.
  if (result == 0) {
    app->gameModel->setStatusDeclare(seat, DeclareState::Declared);
    onStatusCount(seat, 1, StatusKind::Declared);
  } else if (result == 1) {
    app->gameModel->setStatusDeclare(seat, DeclareState::Declined);
    onStatusCount(seat, 1, StatusKind::NotDeclared);
  }
}

void GameChannel::OnNTFStatusPoint(const NTFStatusPoint& message) {
  engine::log::info("GameChannel::OnNTFStatusPoint >>> u=%" PRIu64 ", s=%d", message.user_id(), message.status_id());
  onStatusPoint(message.user_id(), message.status_id());
}

// The three lambdas are the single steps, and the switch combines them. Each writes the model
// before dispatching its marks. Declarations are judged here as well, because they depend on how
// the points of two opposite seats turn out.
void GameChannel::onStatusPoint(uint64_t userId, int status) {
  GameModel& game = *app->gameModel;
  const int seat = seatOf(userId);
  const int opposite = isSeat(seat) ? oppositeOf(seat) : Unset;
  const auto opened = [&] {
    game.setStatusPoint(seat, Point::Opened);
    onStatusCount(seat, 1, StatusKind::PointOpened);
    // Opening one's point defeats the declaration of the seat opposite.
    if (game.getStatusDeclare(opposite) == DeclareState::Declared)
      onStatusCount(opposite, 1, StatusKind::DeclareFailed);
  };
  const auto failed = [&] {
    game.setStatusPoint(seat, Point::Failed);
    onStatusCount(seat, 1, StatusKind::PointFailed);
    // In such a room a failed point is marked, but declarations are not judged by it.
    if (playType() == PlayType::NoCount) return;
    // A player's own failed point breaks their declaration at once. The opposite seat's breaks
    // only if its point has failed too: while that one is still undecided, nothing is marked
    // there.
    if (game.getStatusDeclare(seat) == DeclareState::Declared) onStatusCount(seat, 1, StatusKind::DeclareFailed);
    if (game.getStatusDeclare(opposite) == DeclareState::Declared && game.getStatusPoint(opposite) == Point::Failed) {
      onStatusCount(opposite, 1, StatusKind::DeclareFailed);
    }
  };
  const auto natural = [&] {
    game.setStatusPoint(seat, Point::Natural);
    onStatusCount(seat, 1, StatusKind::NaturalPoint);
    // The actor only needs to know about my natural point and the opposite one; for the other
    // seats the model and the mark suffice.
    if (!gamer_) return;
    if (seat == LocalSeat) gamer_->setNaturalPoint(true);
    if (seat == oppositeOf(LocalSeat)) gamer_->setOppoNaturalPoint(true);
  };
  switch (status) {
    // Goes back to undecided in the model without dispatching a mark.
    case Point::Undecided: game.setStatusPoint(seat, Point::Undecided); break;
    case Point::Opened: opened(); break;
    case Point::Failed: failed(); break;
    case Point::Natural: natural(); break;
    case Point::NaturalThenOpened:
      // Natural has to run first, since the later step overwrites the status that it stores.
      natural();
      opened();
      break;
    case Point::NaturalThenFailed:
      natural();
      failed();
      break;
    default: break;
  }
}

void GameChannel::OnNTFPointDegree(const NTFPointDegree& message) {
  engine::log::info("GameChannel::OnNTFPointDegree >>> u=%" PRIu64 ", s=%d", message.user_id(), message.point_degree());
  onPointDegree(message.user_id(), message.point_degree());
}

void GameChannel::onPointDegree(uint64_t userId, int degree) {
  // A degree below 1 is ignored, so an earlier one stays in the model.
  if (degree < 1) return;
  GameModel& game = *app->gameModel;
  const int seat = seatOf(userId);
  game.setDegreePoint(seat, degree);
  const int status = game.getStatusPoint(seat);
  // Degree 2 on an undecided or natural point shows as PointDegree 2, and on a failed one as
  // PointFailed 2. For an opened point it is stored but not shown.
  if (status == Point::Undecided || status == Point::Natural) {
    onStatusCount(seat, degree, StatusKind::PointDegree);
  } else if (status == Point::Failed) {
    onStatusCount(seat, degree, StatusKind::PointFailed);
  }
}

void GameChannel::OnNTFRemainCount(const NTFRemainCount& message) {
  engine::log::info("GameChannel::OnNTFRemainCount >>> u=%" PRIu64 ", c=%d", message.user_id(), message.count());
  onRemainCount(message.user_id(), message.count());
}

void GameChannel::onRemainCount(uint64_t userId, int count) const {
  // 10 is still shown and 11 is not, so the table stays quiet until a hand gets short.
  if (count > MaxShownRemaining) return;
  const engine::ValueMap shown{{"seat", seatOf(userId)}, {"count", count}};
  const int type = playType();
  if (type == PlayType::CountsAll || type == PlayType::Guided) {
    dispatchEvent("SHOW_REMAINCARD_COUNT", shown);
  } else if (type != PlayType::NoCount) {
    dispatchEvent("SHOW_REMAINCARD_LESSTEN", shown);
  }
}

void GameChannel::OnNTFRank(const NTFRank& message) {
  engine::log::info("GameChannel::OnNTFRank >>> u=%" PRIu64 ", r=%d", message.user_id(), message.rank());
  onRank(message.user_id(), message.rank());
}

void GameChannel::onRank(uint64_t userId, int rank) {
  GameModel& game = *app->gameModel;
  const int seat = seatOf(userId);
  // Rank 1 becomes place 0 and the last rank SeatCount - 1. A rank of 0 or beyond SeatCount
  // becomes Unset.
  const int place = rank >= 1 && rank <= SeatCount ? rank - 1 : Unset;
  // Stored first, as the goki check and the partner test below read the ranks from the model.
  game.setRank(seat, place);
  if (game.isGokiInvalid()) dispatchEvent("SHOW_GOKI_INVALID");
  if (gamer_) {
    // My hand is redrawn after the flag is set, so that it appears as that of a player who has
    // gone out.
    if (seat == LocalSeat && place != Unset) {
      game.setRanked(true);
      gamer_->showDeck();
    }
    dispatchEvent("SHOW_STATUS_RANK", RankVO::create(seat, place));
  }
  // In a guided room the last partner still in gets the guide.
  if (playType() == PlayType::Guided && !isWatching() && isSeat(seat) && teamOf(seat) == teamOf(LocalSeat)) {
    const auto [first, second] = partnersOf(seat);
    // Unequal means that exactly one of the two partners has gone out. If both or neither have,
    // there is no single last partner and nothing is sent.
    if (game.isRanked(first) != game.isRanked(second)) {
      const int remaining = game.isRanked(first) ? second : first;
      dispatchEvent("NTF_GUIDE_LAST", static_cast<int64_t>(app->userModel->getLocalMappedUserId(remaining)));
    }
  }
  // Sent for my own rank only, whatever place came out.
  if (isMe(userId)) dispatchEvent("EVT_GUESS_CARDS_CHECK", true);
}

void GameChannel::OnNTFGraduate(const NTFGraduate& message) {
  engine::log::info("GameChannel::OnNTFGraduate >>> u=%" PRIu64, message.userid());
  const int seat = seatOf(message.userid());
  if (!isSeat(seat)) return;
  GameModel& game = *app->gameModel;
  // The heading is written once, before the first graduate's line; the flag keeps later graduates
  // from repeating it.
  if (!game.getGraduate()) {
    game.setGraduate(true);
    record(getTributeList(QVTRIBUTELIST::Heading, "毕业"));
  }
  // Gain or loss is judged from the local seat's team, so while watching it follows the watched
  // player.
  const int kind = teamOf(seat) == teamOf(LocalSeat) ? QVTRIBUTELIST::OurGain : QVTRIBUTELIST::OurLoss;
  record(getTributeList(kind, seatName(seat) + "毕业，自动开点"));
}

void GameChannel::OnNTFAllyDeck(const NTFAllyDeck& message) {
  if (isWatching()) return;
  for (const AllyDeck& deck : message.decks()) {
    const Cards cards = sortedForShow(cardsOf(deck.cardid()));
    engine::log::info("GameChannel::OnNTFAllyDeck >>>u=%" PRIu64 ", count=%zu", deck.userid(), cards.size());
    // Stored under the user id rather than a seat, and sorted so that it can be shown as it is.
    app->gameModel->addOtherDeck(deck.userid(), cards);
  }
}

void GameChannel::OnNTFGuideAlly(const NTFGuideAlly& message) {
  if (isWatching()) return;
  engine::log::info("GameChannel::OnNTFGuideAlly >>> from=%" PRIu64 ", to=%" PRIu64, message.fromid(), message.toid());
  for (int n = 0; n < message.cardid_size(); ++n) {
    engine::log::info("GameChannel::OnNTFGuideAlly >>> inx=%d, cardid=%d", n, message.cardid(n));
  }
  QVGUIDEALLY guidance{static_cast<uint64_t>(message.fromid()), static_cast<uint64_t>(message.toid()),
                       sortedForShow(cardsOf(message.cardid()))};
  // The listener gets a pointer to a local and must copy what it keeps before this handler
  // returns. The second event carries just the sender's id.
  dispatchEvent("NTF_GUIDE_ALLY", &guidance);
  dispatchEvent("NTF_GUIDE_POP", static_cast<int64_t>(message.fromid()));
}

void GameChannel::OnNTFFamilyBattle(const NTFFamilyBattle&) {
  engine::log::info("GameChannel::OnNTFFamilyBattle");
  // The flag is set before the event, so that listeners already find the battle on.
  app->gameModel->setFamilyBattle(true);
  dispatchEvent("NTF_FAMILY_BATTLE_BEGIN");
}

void GameChannel::onStatusCount(int seat, int count, int kind) const {
  const int type = playType();
  // These two kinds of room show no marks at all. Testing it here lets callers update the model
  // and report without asking for the room type.
  if (!isSeat(seat) || type == PlayType::CountsAll || type == PlayType::Guided) return;
  if (type == PlayType::NoDeclareMarks && (kind == StatusKind::Declared || kind == StatusKind::NotDeclared)) return;
  dispatchEvent("SHOW_STATUS_COUNT", engine::ValueMap{{"seat", seat}, {"count", count}, {"type", kind}});
}

// The end of a hand, money during it, and the board that a returning player is shown.
#include <cinttypes>
#include <map>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/HandResult.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "models/games/RozazeModel.h"
#include "models/session/ExperienceModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/PrivyModel.h"
#include "records/OnlineHand.h"
#include "records/TableEvents.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The private tables whose figures a hand does not change.
constexpr int FriendlyPrivyType = 2;
// Rooms whose winnings are not added to my totals: a private table's. The daily match's hands cost beans and score as
// any room's do, and the leave dialog tells them.
constexpr int NoTotalsRoomTypes[]{99};

// Compared with ResultItem.is_bust in OnNTFResult. A value other than 1 does not count as bust.
constexpr int Bust = 1;
// The token type that ends the rebuilding of a board with onMyTokenFirstPlay instead of the usual
// onShowDeck and onToken.
constexpr int FirstPlayToken = 19;

// BoardInfoItem.option_state: what a seat did in the current round.
namespace Board {
// These values come from the server, so they must keep matching the message. A value not listed
// here replays no action for the seat, though its counts, rank and money are still restored.
inline constexpr int Played = 1;
inline constexpr int Passed = 2;
inline constexpr int GaveWay = 3;
inline constexpr int Burning = 4;
// Handled exactly like Burning when the board is rebuilt.
inline constexpr int BurningAgain = 5;
inline constexpr int Covered = 6;
}  // namespace Board

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) { return {ids.begin(), ids.end()}; }

// Works on a local copy of the user's record: the changes of one hand are added to it, and it must
// be written back at the end or they are lost. Nothing guards against the same item being applied
// twice.
void updateGameInfo(const ResultItem& item) {
  if (isPrivyRoom() && app->privyModel->getPlayConfig().privytype == FriendlyPrivyType) return;
  QVGAMEINFO info = app->userModel->getGameInfo(item.user_id());
  info.score += static_cast<int>(item.score_chg());
  info.game += item.game_chg();
  info.win += item.win_chg();
  info.draw += item.draw_chg();
  info.lose += item.loss_chg();
  info.break_ += item.break_chg();
  info.escape += item.escape_chg();
  app->userModel->updateGameInfo(info);
}

void addToMyTotals(const ResultItem& item) {
  if (!isMe(item.user_id())) return;
  for (const int type : NoTotalsRoomTypes) {
    if (roomType() == type) return;
  }
  // The totals grow from hand to hand. For money changes of group +300, point +100, burn 0, stifle
  // -50 and room cost -20, the total rises by 330. The room cost counts for money only and has no
  // part in the score below.
  UserModel& users = *app->userModel;
  users.setResultQdou(users.getResultQdou() + item.money_group_chg() + item.money_point_chg() + item.money_burn_chg() +
                      item.money_stifle_chg() + item.money_roomcost_chg());
  users.setResultScore(users.getResultScore() + item.score_group() + item.score_point() + item.score_burn() +
                       item.score_stifle());
}

// The flags of a result: the server sends 0 for "yes".
void setFlags(ResultVO& result, int hasTop3Tribute, int hasDoubleKill) {
  result.setTop3Tribute(hasTop3Tribute == 0);
  result.setDoubleKill(hasDoubleKill == 0);
  result.setRoomType(roomType());
}

// A play that the board shows as a double kill: a red joker that is not the highest card must still be out there.
bool isBoardDoubleKill(const Cards& cards, uint64_t player, uint64_t redJokerUser) {
  // A redJokerUser of 0 means that no such joker was found on the board, so nothing is shown as a
  // double kill. With the joker at user 9, a fitting play by user 7 counts, while the same play by
  // user 9 does not.
  return RuleCardPattern::isDoubleKill(cards) && redJokerUser != 0 && redJokerUser != player;
}

void applyResult(const google::protobuf::RepeatedPtrField<ResultItem>& items) {
  for (const ResultItem& item : items) {
    updateGameInfo(item);
    addToMyTotals(item);
  }
}

}  // namespace

// A result in the middle of a game: unlike OnNTFResult it leaves the started flag alone and shows
// a countdown on the result.
void GameChannel::OnNTFTemporaryResult(const NTFTemporaryResult& message) {
  engine::log::info("GameChannel::OnNTFTemporaryResult");
  GameModel& game = *app->gameModel;
  game.clearRoundMax();
  app->gameTableModel->setGameState(GameTableModel::InterimResult);
  // Applied before the events, so that their listeners find the new figures in the user model.
  applyResult(message.result_list());
  game.setFinalResult(false);
  dispatchEvent("EVT_MID_GAME_OVER");
  ResultVO* result = createResultVO(message.result_list(), ResultVO::Type::Interim);
  // Without a result object only the dialog is skipped; onGameResult below still runs.
  if (result) {
    result->setCountDown(message.countdown());
    setFlags(*result, message.has_top3_tribute(), message.has_double_kill());
    dispatchEvent("SHOW_GAME_RESULT", result);
  }
  game.onGameResult();
}

void GameChannel::OnNTFResult(const NTFResult& message) {
  engine::log::info("GameChannel::OnNTFResult");
  GameModel& game = *app->gameModel;
  game.setStarted(false);
  game.clearRoundMax();
  app->gameTableModel->setGameState(GameTableModel::HandOver);
  bool escaped = false;
  bool bust = false;
  for (const ResultItem& item : message.result_list()) {
    // Collected over all the items, so one seat that escaped or went bust is enough to set the
    // flag for the whole hand.
    escaped |= item.escape_chg() > 0;
    bust |= item.is_bust() == Bust;
  }
  applyResult(message.result_list());
  ResultVO* result = createResultVO(message.result_list(), ResultVO::Type::Final);
  game.setFinalResult(true);
  if (result) {
    setFlags(*result, message.has_top3_tribute(), message.has_double_kill());
    const PKROOM room = app->roomModel->getCurrentRoomInfo();
    if (room.tribute) {
      using Reason = ResultVO::Reason;
      result->setRoundTotal(room.totalgames);
      // The order of the tests matters. The last game of a tribute counts as completed even if
      // somebody escaped or went bust in it. Before that, an escape outweighs a bust: with one
      // seat escaped and another bust, the reason is Escaped.
      result->setReason({game.isLastGameInTribute() ? Reason::Completed
                         : escaped                  ? Reason::Escaped
                         : bust                     ? Reason::Broke
                                                    : Reason::Completed});
    }
  }
  // Sent even when there is no result to show, and ahead of the result dialog.
  dispatchEvent("EVT_GAME_OVER");
  if (result) {
    dispatchEvent("SHOW_GAME_RESULT", result);
    const int ours = result->getRltTypeA();
    // A draw counts as not lost. The event below goes only to somebody who took part, not to a
    // watcher.
    const bool notLost = ours == TeamResult::Won || ours == TeamResult::Draw || ours == TeamResult::WonTop3;
    if (notLost && !isWatching()) dispatchEvent("NTF_GET_MAGICBEAN_INFO");
  }
  if (app->experienceModel->isEnded()) dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
  game.onGameResult();
}

void GameChannel::OnNTFFinalResult(const NTFFinalResult& message) {
  engine::log::info("GameChannel::OnNTFFinalResult");
  const bool seated = app->userModel->getMySeatId() != Unset;
  std::map<int, RESULTALLITEM> items;
  for (const FinalResultItem& item : message.result_list()) {
    const int realSeat = app->gameTableModel->getUserSeat(item.userid());
    int seat = Unset;
    // A seated player gets the seats as seatOf places them, a watcher gets the table's own seats.
    // For a client that is neither, seat stays Unset.
    if (seated) {
      seat = seatOf(item.userid());
    } else if (isWatching()) {
      seat = realSeat;
    }
    if (!isSeat(seat)) continue;
    // The key is the seat on screen, while realSeat is kept inside the entry. If two items map to
    // one seat, try_emplace keeps the first.
    items.try_emplace(
        seat, RESULTALLITEM{static_cast<uint64_t>(item.userid()), nickOf(item.userid()), item.pointscore(),
                            item.burnscore(), item.stiflescore(), item.lastscore(), realSeat, item.displaymoney()});
  }
  // Stored for watchers too, although only players get the event that opens the summary.
  app->gameModel->setCurRoundResult(items);
  if (!isWatching()) dispatchEvent("SHOW_RESULT_ALL");
}

void GameChannel::OnNTFMoneyChange(const NTFMoneyChange& message) {
  engine::log::info("GameChannel::OnNTFMoneyChange >>> u=%" PRIu64 ", m=%" PRIu64, message.user_id(),
                    message.curr_money());
  // The message carries the current amount, not a change. OnNTFBoardInfo restores each seat's
  // money with the same call.
  app->userModel->updateInfoQdou(message.user_id(), message.curr_money(), 0);
}

// Only passes the payment on for display. The user model is not touched here; my totals are
// changed when a result is applied.
void GameChannel::OnNTFCalMoneyRealTime(const NTFCalMoneyRealTime& message) {
  engine::log::info("GameChannel::OnNTFCalMoneyRealTime >>> [%" PRIu64 "] to [%" PRIu64 "], m=%d", message.from_id(),
                    message.to_id(), message.money_chg());
  dispatchEvent("SHOW_GAME_MONEY", engine::ValueMap{{"type", message.type()},
                                                    {"fromid", seatOf(message.from_id())},
                                                    {"toid", seatOf(message.to_id())},
                                                    {"money", message.money_chg()}});
}

void GameChannel::OnNTFFreeCharge(const NTFFreeCharge& message) {
  engine::log::info("GameChannel::OnNTFFreeCharge >>> u=%" PRIu64, message.user_id());
  if (!isMe(message.user_id())) return;
  FREECHARGEINFO charge{static_cast<uint64_t>(message.money_chg()), message.count_all(), message.count_th()};
  // The listener gets a pointer to a local variable, so it must copy whatever it needs after this
  // handler returns.
  dispatchEvent("NTF_FREE_CHARGE", &charge);
}

void GameChannel::OnNTFMobileFeeSchedule(const NTFMobileFeeSchedule& message) {
  engine::log::info("GameChannel::OnNTFMobileFeeSchedule");
  MobileFeeModel& fees = *app->mobileFeeModel;
  // Read before the new schedule overwrites it, or the difference would always be 0. Going from
  // 120 to 150 gives a score change of 30.
  const int previous = fees.getMobileFeeSchedule().score;
  fees.setMobileFeeSchedule({message.round_idx(), message.round_all(), message.curr_score()});
  fees.setScoreChange(message.curr_score() - previous);
  dispatchEvent("SHOW_MOBILEFEE_SCHEDULE");
}

// The hand is rebuilt with the handlers of a live one, so that it looks as it would have.
void GameChannel::OnNTFBoardInfo(const NTFBoardInfo& message) {
  engine::log::info("GameChannel::OnNTFBoardInfo");
  RuleCard::update();
  if (isWatching()) {
    app->viewerModel->setViewerId(app->userModel->getRealUserId(0));
    dispatchEvent("NTF_SHOW_WATCH_TIP");
  }
  if (app->rozazeModel->isEnableNoticeTip()) dispatchEvent("NTF_HIDDEN_ROZAZE_NOTICE");
  dispatchEvent("EVT_MAMMON_CONFIG", 0);

  GameModel& game = *app->gameModel;
  // Must come before the setters below, which fill the model with the state of the restored hand.
  game.resetGameData();
  game.setStarted(true);
  game.setExpSwitch(true);
  app->gameTableModel->setGameState(GameTableModel::HandRunning);
  dispatchEvent("EVT_GAME_START");

  const Cards hand = cardsOf(message.remain_card_id());
  game.setDealtHand(hand);
  gamer_ = NetGamer::create(LocalSeat, true);
  gamer_->start();
  gamer_->setDeck(game.getDeck(), game.getSameCount());

  // Found in a pass of its own, because the burning seat may stand in the list before the one it
  // burned. Stays 0 if nobody is being burned.
  uint64_t burned = 0;
  for (const BoardInfoItem& item : message.info_item()) {
    onDeclare(item.user_id(), item.state_declare());
    if (item.state_beburn() != 0) burned = item.user_id();
  }
  // A second pass, so that the declarations of all seats are in place before the first point
  // status is replayed.
  for (const BoardInfoItem& item : message.info_item()) {
    onStatusPoint(item.user_id(), item.state_point());
    onPointDegree(item.user_id(), item.point_degree());
  }
  // Also found ahead of the main loop, since a double kill at an early seat depends on the cards
  // of a later one. The first seat holding a red joker is taken; when that joker is the highest
  // card the search is skipped and 0 remains.
  uint64_t redJokerUser = 0;
  if (!RuleCardPattern::isRedJokerMax()) {
    for (const BoardInfoItem& item : message.info_item()) {
      if (!RuleCardPattern::isWithRedJoker(RuleCardPattern::getPatternFormatted(cardsOf(item.card_id())))) continue;
      redJokerUser = item.user_id();
      break;
    }
  }

  const uint64_t last = message.last_user_id();
  Cards lastCards;
  int lastDoorCount = 0;
  for (const BoardInfoItem& item : message.info_item()) {
    const uint64_t user = item.user_id();
    const int seat = seatOf(user);
    const Cards cards = cardsOf(item.card_id());
    // Any other play state leaves the take-over flag as it is.
    if (isMe(user) && (item.play_state() == 0 || item.play_state() == 1)) game.setTakenOver(item.play_state() == 1);
    app->userModel->updateInfoQdou(user, item.curr_money(), 0);
    switch (item.option_state()) {
      case Board::Played:
        // Held back until the loop is over. With seats A, B and C and B as the last to play, the
        // order of display is A, C, B.
        if (user == last) {
          lastCards = cards;
          lastDoorCount = item.gokipattern_idx();
        } else {
          onPlayCards(user, cards, item.gokipattern_idx(), isBoardDoubleKill(cards, user, redJokerUser), false);
        }
        break;
      case Board::Passed: onPassCards(user); break;
      case Board::GaveWay: onGiveCards(user); break;
      case Board::Burning:
      case Board::BurningAgain:
        onBurnCards(user, burned, item.cnt_burn_curr());
        onScheduleBurn(user, burned, 1);
        // A burning seat may also own the round's highest play; its cards are then held back in
        // the same way.
        if (user == last && !cards.empty()) {
          lastCards = cards;
          lastDoorCount = item.gokipattern_idx();
        }
        break;
      case Board::Covered: onCoverCards(user); break;
      default: break;
    }
    onRemainCount(user, item.remain_cnt());
    onWantDoor(user, item.state_door());
    onRevolt(user, item.state_revolt());
    // A count of 0 is skipped here and below, so no status appears for it.
    if (const int n = item.cnt_burn_tribute(); n > 0) {
      game.setBurnSuccCount(seat, n);
      onStatusCount(seat, n, StatusKind::Burns);
    }
    if (const int n = item.cnt_be_burned_tribute(); n > 0) {
      game.setBeBurnedCount(seat, n);
      onStatusCount(seat, n, StatusKind::Burned);
    }
    if (const int n = item.cnt_stifle_succ(); n > 0) {
      game.setStatusStifleCount(seat, n);
      onStatusCount(seat, game.getStatusStifle(seat), StatusKind::Stifles);
    }
    // The item tells only who was stifled, so 0 stands in for the other user.
    if (item.cnt_be_stifled() != 0) onStifle(0, user);
    onRank(user, item.rank());
    // Comes after onRank, so the leave menu is decided once my rank has been replayed. Rooms with
    // a tribute do not get the menu.
    if (isMe(user)) {
      if (!app->roomModel->getCurrentRoomInfo().tribute && game.isShowLeaveMenu()) {
        dispatchEvent("SHOW_LEAVEMENU_BYRANK");
      }
      dispatchEvent("NTF_UPDATE_TAKE_OVER");
    }
  }
  // The round's highest play is shown last, over the others.
  if (!lastCards.empty() && last > 0) {
    onPlayCards(last, lastCards, lastDoorCount, isBoardDoubleKill(lastCards, last, redJokerUser), false);
  }

  // Set before either branch, so the handlers called next find the current token in the model.
  game.setCurrentToken(message.curr_token_type());
  if (message.curr_token_type() == FirstPlayToken) {
    onMyTokenFirstPlay();
    return;
  }
  onShowDeck();
  onToken({static_cast<uint64_t>(message.curr_token_user_id())}, message.curr_token_type(), message.curr_token_time(),
          message.curr_token_extra());
}

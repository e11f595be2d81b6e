// A replay's results, table events, props and chat.
#include <cinttypes>
#include <map>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/TableUsers.h"
#include "controllers/replay/GameVideoLogic.h"
#include "controllers/replay/ReplaySeats.h"
#include "game/GameConfig.h"
#include "game/rules/values/ResultVO.h"
#include "models/table/ChatModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/ManagerModel.h"
#include "records/OnlineHand.h"
#include "records/TableEvents.h"
#include "records/User.h"
#include "zudedIvizodez.pb.h"

using namespace replay;

namespace {

// The table events that a replay keeps: the players' figures, profiles and badges.
namespace TableEvent {
constexpr int Figures = 14;
constexpr int Profile = 15;
constexpr int Display = 17;
}  // namespace TableEvent

// The code is a two-way switch: 0 takes the seat over, and whatever else arrives counts as handing
// it back.
constexpr int TakenOver = 0;
constexpr int Escaped = 1;
// Bans and reports share these report types. The ban handler acts on both, the report handler on
// ReportedByPlayers alone.
constexpr int ReportedByPlayers = 0;
constexpr int ByAdministrator = 1;

}  // namespace

// Stepping back over an interim result changes nothing at all, since the rollback test comes
// before the first model change. OnNTFResult places the same test later.
void GameVideoLogic::OnNTFTemporaryResult(const NTFTemporaryResult& message) {
  if (rollingBack()) return;
  engine::log::info("GameVideoLogic::OnNTFTemporaryResult");
  gameModel().clearRoundMax();
  app->gameTableModel->setGameState(GameTableModel::InterimResult);
  // The flag is cleared before either event goes out, so a listener that asks the model finds an
  // interim result and not a final one.
  gameModel().setFinalResult(false);
  dispatchEvent("EVT_MID_GAME_OVER");
  // createResultVO can give null; the table then still hears that the interim stage was reached,
  // but no result is shown.
  if (ResultVO* result = createResultVO(message, static_cast<int>(ResultVO::Type::Interim))) {
    dispatchEvent("SHOW_GAME_RESULT", result);
  }
}

// The started flag, the round maximum and the game state are set in both directions. The result
// itself and its two events belong to forward play only.
void GameVideoLogic::OnNTFResult(const NTFResult& message) {
  engine::log::info("GameVideoLogic::OnNTFResult");
  gameModel().setStarted(false);
  gameModel().clearRoundMax();
  app->gameTableModel->setGameState(GameTableModel::HandOver);
  if (rollingBack()) return;
  ResultVO* result = createResultVO(message, static_cast<int>(ResultVO::Type::Final));
  gameModel().setFinalResult(true);
  dispatchEvent("EVT_GAME_OVER");
  if (result) dispatchEvent("SHOW_GAME_RESULT", result);
}

// Builds the whole table of scores first and hands it to the model in one call, even if no item
// had a seat. Without a seat for the viewed player nothing is stored, because the keys are seats
// as that player sees them.
void GameVideoLogic::OnNTFFinalResult(const NTFFinalResult& message) {
  if (!isSeat(video().getMySeatId())) return;
  std::map<int, RESULTALLITEM> items;
  for (const FinalResultItem& item : message.result_list()) {
    const int seat = seatOf(item.userid());
    if (!isSeat(seat)) continue;
    // The key is the shown seat, while the item also carries the real seat id, so the two must not
    // be mixed up. If two items fall on one seat, try_emplace keeps the first and drops the later
    // one.
    items.try_emplace(seat, RESULTALLITEM{userKey(item.userid()), nickOf(item.userid()), item.pointscore(),
                                          item.burnscore(), item.stiflescore(), item.lastscore(),
                                          video().getRealSeatIdByUserId(userKey(item.userid())), item.displaymoney()});
  }
  gameModel().setCurRoundResult(items);
}

// Rollback is not consulted: going back over the message applies the same recorded values again.
// Event types outside the three named ones are skipped without stopping the loop.
void GameVideoLogic::OnNTFTableEvent(const NTFTableEvent& message) {
  engine::log::info("GameVideoLogic::OnNTFTableEvent >>> len =%d", message.event_list_size());
  for (const TableEventItem& item : message.event_list()) {
    const uint64_t user = userKey(item.user_id());
    switch (item.event_type()) {
      case TableEvent::Figures: {
        QVGAMEINFO figures = table_users::readGameInfo(item.pb_buffer(), {});
        // The id inside the buffer goes through userKey like the ids of the other messages, so
        // that the model is given the same form of key everywhere.
        figures.id = userKey(static_cast<int64_t>(figures.id));
        video().updateGameInfo(figures);
        break;
      }
      case TableEvent::Profile: video().updateUserInfo(table_users::readUserInfo(user, item.pb_buffer(), {})); break;
      case TableEvent::Display: {
        // The event carries the address of a local that ends with this block; a listener that
        // needs the record later must copy it.
        const QVUSERSHOWINFO shown = table_users::addUserShow(user, item.pb_buffer());
        dispatchEvent("SHOW_USER_SHOW", &shown);
        break;
      }
      default: break;
    }
  }
}

void GameVideoLogic::OnNTFTrusteeship(const NTFTrusteeship& message) {
  engine::log::info("GameVideoLogic::OnNTFTrusteeship >>> u=%" PRId64 ", code=%d", message.user_id(), message.code());
  // The comparison flips the meaning while rolling back. Code 0 played forward gives true !=
  // false, so the takeover is shown; code 0 going back gives true != true, so it is hidden; code 1
  // going back gives false != true and shows it again.
  const bool shown = (message.code() == TakenOver) != rollingBack();
  dispatchEvent(shown ? "SHOW_TAKEOVER" : "HIDE_TAKEOVER", lowBits(message.user_id()));
}

void GameVideoLogic::OnNTFEscape(const NTFEscape& message) {
  if (message.type() != Escaped) return;
  const uint64_t user = userKey(message.userid());
  // These events carry the result of userKey, the takeover events that of lowBits; a listener has
  // to read the form its own event sends.
  dispatchEvent(rollingBack() ? "HIDE_ESCAPE_TAG" : "SHOW_ESCAPE_TAG", user);
}

void GameVideoLogic::OnNTFMoneyChg(const NTFMoneyChg&) {
  // A replay shows the beans of its recorded settlement; a change told during the hand moved the live balances, which
  // playing it back must not move again.
}

// The watcher's own count of a thrown prop stays as it is.
void GameVideoLogic::OnNTFProp(const NTFUseProp& message) {
  engine::log::info("GameVideoLogic::OnNTFProp >>> %d X %d", message.prop_id(), message.prop_num());
  engine::log::info("GameVideoLogic::OnNTFProp %d %d", message.prop_id(), message.prop_num());
  const int from = seatOf(message.send_user_id());
  const int to = seatOf(message.to_user_id());
  // Must stay ahead of the position lookup: posRoles is indexed by seat, and a user who is not at
  // this table has no valid index.
  if (!isSeat(video().getMySeatId()) || !isSeat(from) || !isSeat(to)) return;
  // The viewed player has a position of his own outside posRoles. A prop thrown from seat 2 to
  // seat 0 flies from posRoles[2] to posLocalInGame.
  const auto position = [](int seat) {
    return seat == LocalSeat ? game::GameConfig::posLocalInGame : game::GameConfig::posRoles[seat];
  };
  EXPRESSION thrown{position(from), position(to), message.prop_id(), message.prop_num()};
  dispatchEvent("NTF_EXEC_EXPRESSION", &thrown);
}

void GameVideoLogic::OnNTFCalMoneyRealTime(const NTFCalMoneyRealTime& message) {
  engine::log::info("GameVideoLogic::OnNTFCalMoneyRealTime >>> [%" PRId64 "] to [%" PRId64 "], m=%d", message.from_id(),
                    message.to_id(), message.money_chg());
  // Only the display is told; no balance in a model changes here. The seats go out as seatOf
  // returns them, without an isSeat test.
  dispatchEvent("SHOW_GAME_MONEY", engine::ValueMap{{"type", message.type()},
                                                    {"fromid", seatOf(message.from_id())},
                                                    {"toid", seatOf(message.to_id())},
                                                    {"money", message.money_chg()}});
}

void GameVideoLogic::OnNTFChat(const NTFChat& message) {
  engine::log::info("GameVideoLogic::OnNTFChat >>> u=%" PRId64 ", m=%d", message.send_user_id(), message.chat_msg_id());
  dispatchEvent("SHOW_VIDEOPRESET_CHAT",
                engine::ValueMap{{"userid", lowBits(message.send_user_id())}, {"msgid", message.chat_msg_id()}});
}

void GameVideoLogic::OnNTFVipChat(const NTFVipChat& message) {
  engine::log::info("GameVideoLogic::OnNTFVipChat >>> u=%" PRId64 ", m=%d", message.send_user_id(),
                    message.chat_msg_id());
  // The same event and keys as for an ordinary preset line, so listeners need no separate case for
  // this message.
  dispatchEvent("SHOW_VIDEOPRESET_CHAT",
                engine::ValueMap{{"userid", lowBits(message.send_user_id())}, {"msgid", message.chat_msg_id()}});
}

void GameVideoLogic::OnNTFCustomChat(const NTFCustomChat& message) {
  engine::log::info("GameVideoLogic::OnNTFCustomChat >>> userid=%" PRId64 ", content=%s", message.user_id(),
                    message.content().c_str());
  // The item lives only until the handler returns, and the event passes its address, so the text
  // must be copied by whoever keeps it.
  CHATITEM line{userKey(message.user_id()), message.content(), Unset};
  dispatchEvent("SHOW_VIDEOCUSTOM_CHAT", &line);
}

void GameVideoLogic::OnACKCustomChat(const ACKCustomChat& message) {
  engine::log::info("GameVideoLogic::OnACKCustomChat >>> result=%d", message.result_id());
  dispatchEvent("RLT_CUTOM_CHAT", engine::ValueMap{{"resultid", message.result_id()}, {"time", message.time_left()}});
}

void GameVideoLogic::OnNTFBanChat(const NTFBanChat& message) {
  engine::log::info("GameVideoLogic::OnNTFBanChat >>> userid=%" PRId64 ", time left=%d", message.user_id(),
                    message.time_left());
  if (message.report_type() == ReportedByPlayers) {
    dispatchEvent("NTF_BAN_CHAT",
                  engine::ValueMap{{"userid", lowBits(message.user_id())}, {"time", message.time_left()}});
  } else if (message.report_type() == ByAdministrator) {
    // The one place where a chat message changes a model and does not merely send an event. The
    // mute takes the whole id, the event after it only the low bits.
    app->managerModel->setMute(static_cast<uint64_t>(message.user_id()));
    dispatchEvent("NTF_PROHIBIT_CHAT", lowBits(message.user_id()));
  }
}

void GameVideoLogic::OnNTFReportChat(const NTFReportChat& message) {
  engine::log::info("GameVideoLogic::OnNTFReportChat >>> from=%" PRId64 ", to=%" PRId64, message.from_id(),
                    message.to_id());
  if (message.report_type() != ReportedByPlayers) return;
  dispatchEvent("NTF_REPORT_CHAT",
                engine::ValueMap{{"fromid", lowBits(message.from_id())}, {"toid", lowBits(message.to_id())}});
}

void GameVideoLogic::OnACKReportChat(const ACKReportChat& message) {
  engine::log::info("GameVideoLogic::OnACKReportChat >>> result=%d", message.result_id());
  dispatchEvent("RLT_REPORT_CHAT", message.result_id());
}

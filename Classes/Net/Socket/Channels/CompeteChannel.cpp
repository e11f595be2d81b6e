/*
 * Turns the server's competition messages into changes of the competition model and events for the
 * views. The handlers from OnNTFPlayersChg to OnNTFBaseOutScore write the model first and then
 * dispatch an event without data, so listeners find the new values in the model. Joining, leaving
 * and a board after login also start or stop the DDZ game and its channel. The reconnected flag
 * spans several messages: OnReconnected sets it, a board keeps it, and a join answer or an
 * accepted leave clears it.
 */
#include "Net/Socket/Channels/CompeteChannel.h"

#include <cinttypes>
#include <map>
#include <string>

#include "DDZ/DDZFacade.h"
#include "Engine/core/Log.h"
#include "Net/Socket/OnlineModel.h"
#include "app/Application.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "util/CWorkQueue.h"
#include "zudedIvizodez.pb.h"

namespace {

// What "NTF_COMPETE_FINISH" and "NTF_COMPETE_FAILED" answer, as the competition controller's options number them.
constexpr int Applied = 2;
constexpr int Left = 3;
constexpr int Quit = 4;
constexpr int ReadConfigurationAgain = 6;

// A code outside the table gives an empty text; the failure event is dispatched all the same.
std::string joinRefusal(int code) {
  static const std::map<int, std::string> Texts{
      {1, "发生奇怪的错误，请报告给客服"}, {2, "你还有未结束的游戏，请退出后再来"},
      {3, "报名费不足，无法报名比赛"},     {4, "当前不在比赛时间，请开赛再来哦"},
      {5, "不满足报名条件，请看仔细哦"},   {6, "红牌警告，无权报名本场比赛"}};
  const auto text = Texts.find(code);
  return text == Texts.end() ? "" : text->second;
}

// Serves both a refused leave and a refused quit.
std::string leaveRefusal(int code) {
  if (code == 1) return "发生奇怪的错误，请报告给客服";
  if (code == 2) return "比赛已开始，无法退赛";
  return "";
}

// Brings up the facade before the channel that carries the game's messages.
void startGame() {
  DDZFacade::initialize();
  app->onlineModel->createDDZGameChannel();
}

void stopGame() {
  DDZFacade::finalize();
  app->onlineModel->destroyDDZGameChannel();
}

}  // namespace

void CompeteChannel::OnACKJoinCompete(const ACKJoinCompete& message) {
  engine::log::info("CompeteChannel::OnACKJoinCompete >>> code=%d", message.resultid());
  CompeteModel& compete = *app->competeModel;
  // Cleared whatever the answer is, so a later leave isn't taken for one after a reconnect.
  compete.setReconnected(false);
  // Result 0 is acceptance. A refusal also takes the game and its channel down before the views
  // hear of it.
  if (message.resultid() != 0) {
    stopGame();
    dispatchEvent("NTF_COMPETE_FAILED", joinRefusal(message.resultid()));
    return;
  }
  compete.setCompeteId(message.cid());
  compete.setSuspendTime(message.suspend_time());
  // The count of those in comes after the acceptance; until it does, no count is known.
  compete.setCountPlayer(CompeteModel::None);
  // The model is filled and the game is up before the event goes out, so listeners may use both.
  startGame();
  dispatchEvent("NTF_COMPETE_FINISH", Applied);
}

void CompeteChannel::OnACKLeaveCompete(const ACKLeaveCompete& message) {
  engine::log::info("CompeteChannel::OnACKLeaveCompete >>> code=%d", message.resultid());
  if (message.resultid() != 0) {
    dispatchEvent("NTF_COMPETE_FAILED", leaveRefusal(message.resultid()));
    return;
  }
  stopGame();
  // Read before the events go out, so a listener that changes the flag can't alter what follows.
  // The flag itself is cleared last, and listeners of these events still find its old value.
  const bool reconnected = app->competeModel->getReconnected();
  dispatchEvent("NTF_COMPETE_FINISH", Left);
  dispatchEvent("NTF_COMPETE_ENTER");
  // After a reconnect the player is also told that the competition is over. The text is made a
  // std::string because the refusals send that type under the same event.
  if (reconnected) dispatchEvent("NTF_COMPETE_FAILED", std::string("比赛已结束，报名下一场吧"));
  app->competeModel->setReconnected(false);
}

void CompeteChannel::OnACKQuitCompete(const ACKQuitCompete& message) {
  engine::log::info("CompeteChannel::OnACKQuitCompete");
  if (message.resultid() != 0) {
    // Its listeners toast a text, as for a refused leave.
    dispatchEvent("NTF_COMPETE_FAILED", leaveRefusal(message.resultid()));
    return;
  }
  // Ends the facade alone; unlike stopGame, this leaves the game channel in place.
  DDZFacade::finalize();
  dispatchEvent("NTF_COMPETE_FINISH", Quit);
}

// A competition in progress, after a login: the model starts again, but keeps whether the connection came back.
void CompeteChannel::OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo& message) {
  dispatchEvent("EVT_COMPETE_OPTION", ReadConfigurationAgain);
  engine::log::info("CompeteChannel::OnNTFCompeteBoardInfo");
  CompeteModel& compete = *app->competeModel;
  const bool reconnected = compete.getReconnected();
  compete.reset();
  compete.setBoard(true);
  // Listeners of this event meet a model that was just reset: the board is set, but the
  // competition's id, status and totals, and the kept flag, follow only below.
  dispatchEvent("NTF_COMPETE_ENTER");
  compete.setReconnected(reconnected);
  compete.setCompeteId(message.cid());
  compete.setSuspendTime(0);
  compete.setPlayType(message.playtype());
  compete.setStatus(message.status());
  compete.setTotalNum(message.totalnum());
  compete.setCountPlayer(CompeteModel::None);
  startGame();
  // The same answer as for an accepted join, so the views take up a running competition by the
  // same event.
  dispatchEvent("NTF_COMPETE_FINISH", Applied);
}

void CompeteChannel::OnNTFPlayersChg(const NTFPlayersChg& message) {
  engine::log::info("CompeteChannel::OnNTFPlayersChg >>> curr=%d", message.currnum());
  app->competeModel->setCountPlayer(message.currnum());
  dispatchEvent("NTF_COMPETE_PLAYER");
}

void CompeteChannel::OnNTFCompeteSchedule(const NTFCompeteSchedule& message) {
  engine::log::info("CompeteChannel::OnNTFCompeteSchedule");
  // The two flags arrive as numbers, and only 1 counts as true.
  app->competeModel->setSchedule(
      {message.processid(), message.games(), message.riseinrank() == 1, message.playing() == 1});
  dispatchEvent("EVT_COMPETE_SCHEDULE");
}

void CompeteChannel::OnNTFCompeteResult(const NTFCompeteResult& message) {
  engine::log::info("CompeteChannel::OnNTFCompeteResult");
  // Filled by position, so the order must match the fields of QVCOMPETERESULT. The rewards start
  // empty and are added one by one below.
  QVCOMPETERESULT result{static_cast<uint64_t>(message.userid()),
                         message.rank(),
                         message.score(),
                         message.type(),
                         {},
                         message.bust() == 1};
  for (const Prop& prop : message.rewards()) {
    result.rewards.push_back({prop.propid(), prop.propnum(), prop.type(), prop.name()});
  }
  app->competeModel->setResult(result);
  dispatchEvent("EVT_COMPETE_RESULT");
}

void CompeteChannel::OnNTFMyRankInfo(const NTFMyRankInfo& message) {
  engine::log::info("CompeteChannel::OnNTFMyRankInfo");
  app->competeModel->setMyRank(message.rank());
  app->competeModel->setMyScore(message.score());
  dispatchEvent("NTF_COMPETE_MYRANK");
}

void CompeteChannel::OnNTFPlayingTables(const NTFPlayingTables& message) {
  engine::log::info("CompeteChannel::OnNTFPlayingTables");
  app->competeModel->setTableCount(message.currnum());
  dispatchEvent("NTF_COMPETE_TABLES");
}

void CompeteChannel::OnNTFCompeteInfo(const NTFCompeteInfo& message) {
  engine::log::info("CompeteChannel::OnNTFCompeteInfo");
  std::map<uint64_t, int> scores;
  for (const CompeteInfoItem& item : message.items()) {
    // Keeps the first score if an id is listed twice.
    scores.try_emplace(item.userid(), item.score());
    // The player's own score is also stored by itself, in the field that OnNTFMyRankInfo writes
    // too.
    if (static_cast<uint64_t>(item.userid()) == app->userModel->getMyUserId()) {
      app->competeModel->setMyScore(item.score());
    }
  }
  // The map is built anew for each message, so it holds just the players listed in this one.
  app->competeModel->setTableScore(scores);
  dispatchEvent("NTF_COMPETE_INFO");
}

void CompeteChannel::OnNTFBaseOutScore(const NTFBaseOutScore& message) {
  engine::log::info("CompeteChannel::OnNTFBaseOutScore");
  app->competeModel->setBaseOut(message.base(), message.out());
  dispatchEvent("NTF_COMPETE_BASEOUT");
}

void CompeteChannel::OnNTFCompeteBeKicked(const NTFCompeteBeKicked& message) {
  engine::log::info("CompeteChannel::OnNTFCompeteBeKicked >>> userid=%" PRIu64 ", reason=%d", message.userid(),
                    message.reason());
  // The removal of another player is logged and goes no further.
  if (static_cast<uint64_t>(message.userid()) == app->userModel->getMyUserId()) {
    dispatchEvent("EVT_COMPETE_BEKICKED", message.reason());
  }
}

// The views hear of it a frame later, once the rest of the login has been handled.
void CompeteChannel::OnReconnected() {
  // The flag is set at once and only the event waits, so a board or leave answer handled in
  // between already sees the reconnect.
  app->competeModel->setReconnected(true);
  app->workQueue->PushItem(this, &CompeteChannel::announceReconnect);
}

void CompeteChannel::announceReconnect() { dispatchEvent("NTF_COMPETE_RECONNECT"); }

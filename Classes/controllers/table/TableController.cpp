/*
 * Sends the request for a table and handles the two messages that may follow. The acknowledgement
 * tells whether the request was accepted, and opens no table even on success. The notice brings
 * the room and the seat, and then goes one of three ways: a private room is passed on to the
 * private-table join, one play type stops once its records are stored, and other rooms open the
 * table scene and finish the join. The results are left in the shared models for the table to
 * read.
 */
#include "controllers/table/TableController.h"

#include "Engine/core/Log.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/MatchService.h"
#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/RoomType.h"
#include "util/Format.h"
#include "web/CommonParser.h"
#include "zudedIvizodez.pb.h"

using engine::ValueMap;

namespace {

constexpr int PrivateRoomType = 99;
constexpr int MobileFeeRoomType = 98;
constexpr int NoScenePlayType = 100;
constexpr int AnswerAbnormal = 11;
constexpr int PrivateTableFromMatch = -65535;

struct StartFailure {
  int answer;
  int code;
  const char* message;
};

// Maps the server's answer to the code and text that listeners of NTF_START_FAILED get. A code of
// -1 is also what unlisted answers get, so there only the text tells them apart.
constexpr StartFailure StartFailures[] = {
    {2, 4, "要等刚逃跑的牌局打完才能开始新的游戏。"},       {3, 2, "豆不够啦，去商城买点豆再来虐他们吧！"},
    {4, 3, "土豪，您的豆太多啦，更高场次才符合您的身份！"}, {7, 5, "积分不满足要求，再练练吧！"},
    {8, 6, "您的账号存在作弊等违规操作已被冻结！"},         {9, -1, "你还在别的小游戏中，请退出后再进入新的场次"},
    {10, -1, "版本过低无法使用该功能，请更新后再体验"},     {-114, 7, "您的够级信用较低，暂时无法使用该功能。"},
};

bool inAutoMatchRoom() { return app->roomModel->getCurrentRoomInfo().matchtype == kAutoMatchType; }

}  // namespace

TableController::TableController() : BaseController("TableController") {
  handle({
      {"EVT_START", &TableController::doStart},
      {"RLT_START", &TableController::onStartCompleteAck},
      {"NTF_START", &TableController::onStartCompleteNtf},
      {"EVT_AUTO_START", &TableController::doAutoStart},
      {"EVT_AUTO_CHANGE", &TableController::doAutoStart},
      {"EVT_GOTO_OFFLINE", [] { screens::openOfflineTable(0); }},
  });
}

void TableController::doStart(int roomId) {
  engine::log::info("TableController >>> 开始配桌[roomid=%d]", roomId);
  app->matchService->SendMatchTable(roomId);
  dispatchEvent("NTF_START_BEGIN");
  dispatchEvent("HIDE_AUTO_MATCH_MENU");
  // Looks at the current room, not at roomId, so the room model must already hold the room being
  // started.
  if (inAutoMatchRoom()) dispatchEvent("SHOW_ROOM_TIP", true);
}

void TableController::doAutoStart() { doStart(app->roomModel->getCurrentRoomId()); }

void TableController::onStartCompleteAck(const ACKMatchTable& answer) {
  engine::log::info("TableController >>> 配桌应答[code=%d]", answer.code());
  if (answer.code() == 0) {
    // In an ordinary room success needs no step here, as the notice brings the table. An
    // auto-match room shows its animation meanwhile, and its flag stays set until
    // onJoinGameComplete clears it.
    if (!inAutoMatchRoom()) return;
    dispatchEvent("SHOW_AUTO_MATCH_ANIM");
    app->onlineModel->setAutoMatch(true);
    dispatchEvent("NTF_START_FINISH");
    return;
  }
  // This answer ends in a toast alone; NTF_START_FAILED is not sent for it.
  if (answer.code() == AnswerAbnormal) {
    screens::hideWaiting();
    return screens::showToast("游戏出现异常，请点击主界面右下角【客服】联系解决");
  }
  // The fallback, kept unless a row matches. Answer 3 becomes code 2 with the text about too few
  // beans; answer 5 has no row, so it stays -1 with 5 in the text.
  ValueMap failure{
      {"code", -1},
      {"message", util::str_format("非常抱歉，无法进入该场次游戏，请向客服人员反馈问题代码[%d]！", answer.code())}};
  for (const StartFailure& known : StartFailures) {
    if (known.answer == answer.code()) failure = {{"code", known.code}, {"message", known.message}};
  }
  dispatchEvent("NTF_START_FAILED", failure);
}

void TableController::onStartCompleteNtf(const NTFMatchTable& notice) {
  engine::log::info("TableController >>> onStartCompleteNtf");
  dispatchEvent("NTF_START_FINISH");
  const PKROOM room = onParsingRoomInfo(notice.ri());
  // Returns before the match info and the anti-cheat levels are stored and before a scene opens;
  // the private join takes over from here, with PrivateTableFromMatch in place of a table's id.
  if (room.roomtype == PrivateRoomType) {
    app->roomModel->setCurrentPrivyRoom(room);
    return dispatchEvent("EVT_PRIVY_JOINTABLE", ValueMap{{"privyid", PrivateTableFromMatch}, {"password", ""}});
  }
  // Seat, room and levels are stored before the scene opens, so that it can read them while it is
  // being built.
  app->remoteModel->setMatchInfo({notice.roomid(), notice.tableid(), notice.seatid()});
  if (room.roomtype == MobileFeeRoomType) {
    app->roomModel->setCurrentMobileFee(room);
  } else {
    app->roomModel->setCurrentRoom(room);
  }
  app->gameModel->setAntiCheat(room.cheatlevel, room.chatlevel);
  // Such a room gets its records but no scene, and onJoinGameComplete is not run for it.
  if (room.playtype == NoScenePlayType) return;
  screens::openOnlineTable(false);
  dispatchEvent("NTF_AUTO_TABLE_READY");
  onJoinGameComplete();
}

// RLT_JOIN_GAME goes last, so its listeners find matching finished, the former table's users
// cleared and the player marked as seated.
void TableController::onJoinGameComplete() {
  app->onlineModel->finishMatching();
  app->onlineModel->setAutoMatch(false);
  app->userModel->clearTableUsers();
  app->remoteModel->setJoinState(0);
  app->remoteModel->setOnlineState(RemoteModel::Seated);
  app->gameModel->setJoined(true);
  dispatchEvent("RLT_JOIN_GAME", ValueMap{{"rlt", 0}});
}

// Copies the notice field by field, with a few values derived: a cheatlevel of 0 becomes 1, while
// 2 stays 2; tribute and floattype turn from numbers into flags; doublekill follows from the play
// type.
PKROOM TableController::onParsingRoomInfo(const RoomInfo& info) {
  PKROOM room{
      .roomid = info.roomid(),
      .roomtype = info.roomtype(),
      .playtype = info.playtype(),
      .matchtype = info.matchtype(),
      .roomname = info.roomname(),
      .cost = info.cost(),
      .base_point = info.base_point(),
      .money_min = info.money_min(),
      .money_max = info.money_max(),
      .score_min = info.score_min(),
      .chatlevel = info.chatlevel(),
      .cheatlevel = info.cheatlevel() == 0 ? 1 : info.cheatlevel(),
      .totalgames = info.totalgames(),
      .liuju_time = info.liuju_time(),
      .xuandian_time = info.xuandian_time(),
      .geming_time = info.geming_time(),
      .wantdoor_time = info.wantdoor_time(),
      .shaopai_time = info.shaopai_time(),
      .maipai_time = info.maipai_time(),
      .handcards_time = info.handcards_time(),
      .followcards_time = info.followcards_time(),
      .tribute = info.tribute() != 0,
      .diangong_time = info.diangong_time(),
      .shaogong_time = info.shaogong_time(),
      .mengong_time = info.mengong_time(),
      .lagong_time = info.lagong_time(),
      .quangong_time = info.quangong_time(),
      .huangong_time = info.huangong_time(),
      .doublekill = info.playtype() == kDoubleKillPlayType,
      .floattype = info.floattype() != 0,
      .scoremul = info.scoremul(),
      .hacklevel = info.hacklevel(),
      .ownerkick = app->roomModel->getRoomInfo(info.roomid()).ownerkick,
  };
  // The detail is JSON inside a string. Text whose root is not an object leaves the record's
  // default in place. The document is declared in the condition so that it outlives the parsing of
  // its root.
  if (const JsonDocument hidden(info.hidedetail()); hidden.root().isObject()) {
    room.hidedetail = CommonParser::parseHideDetail(hidden.root());
  }
  return room;
}

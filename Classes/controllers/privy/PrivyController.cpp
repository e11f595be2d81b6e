/*
 * Takes the player to a private table in two stages. A web request first creates, finds or
 * describes the table and fills the room, remote and privy models; then the game channel is opened
 * and asked to join or to watch, and its answers come back as the "RLT_" events. Creating and
 * joining meet in onPrivyJoinGame, while watching ends in onPrivyWatchJoinGame. A full table that
 * allows watching leads through the room's details instead. The waiting screen goes up before a
 * message to the game server and comes down in the handler of its answer.
 */
#include "controllers/privy/PrivyController.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Screens.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/MenuOption.h"
#include "records/Privy.h"
#include "records/Unset.h"
#include "web/WebManager.h"
#include "web/results/Privy.h"

using engine::Value, engine::ValueMap;

namespace {

// Refusals of the web API that are not shown as an error.
constexpr int StartInstead = 1164;  // Creating: the player is to be matched instead.
// Counts as a shortage only where beans pay for the table; see creationRefused.
constexpr int TooFewBeansToCreate = 1165;
// The join request's counterpart of StartInstead.
constexpr int JoinStartInstead = 1182;
constexpr int TableFull = 1183;  // Joining: there may still be room to watch.
constexpr int TooFewBeansToJoin = 1184;
constexpr int LeastCreateBeans = 20000;  // The shortage shown never asks for less.

// Answers of the game server, and those of its refusals that the table shows.
constexpr int Succeeded = 0;
// Taken as a success when joining to play, but as a failure when joining to watch.
constexpr int EnteredAgain = 7;
// Besides the error, this one sets the model's flag that the table was full.
constexpr int EnteredFull = 12;
// The only join or stand-up failure reported with show set.
constexpr int ShownError = 1;
// Used for sitting down and changing seats: 2 is shown, for example, while 3 is only reported.
bool isShownSeatError(int result) { return result == 1 || result == 2 || result == 5 || result == 6; }

// "EVT_PRIVY_DUEL" values.
constexpr int DuelConfig = 0;
constexpr int DuelCreate = 1;

// The "NTF_PRIVY_FINISH" and "NTF_PRIVY_FAILED" values.
constexpr int TableConfigStored = 3;
constexpr int RuleConfigStored = 4;

PrivyModel* privy() { return app->privyModel; }

// The event carries the address of a local record, so a listener must copy what it wants to keep.
void showError(const char* event, int kind, int code, const std::string& message = "") {
  const QVPRIVYERROR error{.kind = kind, .code = code, .message = message};
  EventWrapper::dispatchEvent(event, &error);
}

// A refusal shown as the error of a kind of request.
WebRequest::Hook showsError(int kind) {
  // The hook holds its own copy of the kind, because it runs only when the reply arrives.
  return [kind](const WebResult& result) { showError("SHOW_PRIVY_ERROR", kind, result.code, result.reason); };
}

// Options come back as text; Value does the conversion.
int optionInt(const WebResult& result, const std::string& option) {
  return Value(BaseController::getValue(result, option)).asInt();
}

// mayWatch tells the listener whether watching can be offered to a player who cannot afford to
// play.
void onBeansShort(const WebResult& result, int minmoney, bool mayWatch) {
  EventWrapper::dispatchEvent("NTF_MONEY_NOT_ENOUGH", ValueMap{{"minmoney", minmoney},
                                                               {"mymoney", optionInt(result, "money")},
                                                               {"toshop", false},
                                                               {"haswatchgame", mayWatch}});
}

// Creating with too few beans is a shortage for money and duel tables; a card table shows it as an error.
WebRequest::Hook creationRefused(int kind, bool beansCount) {
  return [kind, beansCount](const WebResult& result) {
    // This refusal is not an error for the player: the ordinary start event is raised and nothing
    // is shown.
    if (result.code == StartInstead) return EventWrapper::dispatchEvent("EVT_START", 0);
    if (beansCount && result.code == TooFewBeansToCreate) {
      // A server minimum of 5000 is shown as 20000, and one of 50000 stays as it is.
      return onBeansShort(result, std::max(LeastCreateBeans, optionInt(result, "minmoney")), false);
    }
    // Builds the ordinary error hook and runs it at once on this result.
    showsError(kind)(result);
  };
}

// Of money tables or of card tables.
void storeTableConfig(const QVPRIVYCONF& config) {
  // Stored before the event, whose listeners may read it. The event has the same value for both
  // kinds of table, so it does not tell which was fetched.
  privy()->setPrivyConfig(config);
  EventWrapper::dispatchEvent("NTF_PRIVY_FINISH", TableConfigStored);
}

}  // namespace

PrivyController::PrivyController() : BaseController("PrivyController") {
  handle({
      // Nothing depends on the flag yet: it tells whether the player is in a private room's view.
      {"EVT_PRIVY_IN", [this] { inPrivyRoom_ = true; }},
      {"EVT_PRIVY_OUT", [this] { inPrivyRoom_ = false; }},
      {"EVT_PRIVY_MONEY_CONFIG", &PrivyController::onPrivyMoneyCommonConfig},
      {"EVT_PRIVY_CARD_CONFIG", &PrivyController::onPrivyCardCommonConfig},
      {"EVT_PRIVY_RULE_CONFIG", &PrivyController::onPrivyRuleConfig},
      {"EVT_PRIVY_MONEY_CREATE", &PrivyController::onPrivyMoneyCreate},
      {"EVT_PRIVY_CARD_CREATE", &PrivyController::onPrivyCardCreate},
      {"EVT_PRIVY_JOINTABLE", &PrivyController::onPrivyJoinTable},
      {"RLT_PRIVY_JOIN_GAME", &PrivyController::onPrivyJoinGameResult},
      {"RLT_PRIVY_JOIN_VIEWER_GAME", &PrivyController::onPrivyJoinViewerGameResult},
      {"EVT_PRIVY_STAND_UP", &PrivyController::onPrivyStandUp},
      {"RLT_PRIVY_STAND_UP", &PrivyController::onPrivyStandUpResult},
      {"EVT_PRIVY_SIT_DOWN", &PrivyController::onPrivySitDown},
      {"RLT_PRIVY_SIT_DOWN", &PrivyController::onPrivySitDownResult},
      {"RLT_PRIVY_EXCHANGE_SEAT", &PrivyController::onPrivyExchangeSeatResult},
      {"EVT_GET_PRIVY_ROOMINFO", &PrivyController::onGetPrivyRoom},
      {"EVT_PRIVY_WATCHGAME", &PrivyController::onPrivyWatchGame},
      {"EVT_PRIVY_DUEL", &PrivyController::onPrivyDuel},
  });
}

// Configurations

void PrivyController::onPrivyMoneyCommonConfig() {
  app->webManager->doGetPrivyMoneyCommonConfig(request()
                                                   .logs("PrivyController >>> 获取好友房豆通用配置完成")
                                                   .onRefusal(showsError(QVPRIVYERROR::kTableConfig))
                                                   .then(storeTableConfig));
}

void PrivyController::onPrivyCardCommonConfig() {
  app->webManager->doGetPrivyCardCommonConfig(request()
                                                  .logs("PrivyController >>> 获取好友房卡通用配置完成")
                                                  .onRefusal(showsError(QVPRIVYERROR::kTableConfig))
                                                  .then(storeTableConfig));
}

void PrivyController::onPrivyRuleConfig(const Value& play) {
  const auto stored = [](const PrivyRuleConfigResult& result) {
    privy()->setPlayConfig(result);
    dispatchEvent("NTF_PRIVY_FINISH", RuleConfigStored);
  };
  // Success and failure carry the same number, so the event's name alone tells them apart.
  const auto failed = [](const WebResult&) { dispatchEvent("NTF_PRIVY_FAILED", RuleConfigStored); };
  app->webManager->doGetPrivyRuleConfig(play["privytype"].asInt(), play["playtype"].asInt(),
                                        request()
                                            .logs("PrivyController >>> 获取好友房规则配置完成")
                                            .onRefusal(showsError(QVPRIVYERROR::kRuleConfig))
                                            .onFailure(failed)
                                            .then(stored));
}

void PrivyController::onPrivyDuel(int action) {
  if (action == DuelConfig) return onPrivyDuelConfig();
  // Values other than these two are ignored.
  if (action == DuelCreate) onPrivyDuelCreate();
}

void PrivyController::onPrivyDuelConfig() {
  engine::log::info("PrivyController::onPrivyDuleConfig");
  const auto stored = [](const PrivyDuelConfigResult& result) {
    privy()->setDuelConfig(result);
    dispatchEvent("NTF_DUEL_FINISH", 0);
  };
  app->webManager->doGetPrivyDuelConfig(request()
                                            .logs("PrivyController::onPrivyDuelConfigComplete >>> ")
                                            .onRefusal(showsError(QVPRIVYERROR::kJoin))
                                            .then(stored));
}

// Creating a table

void PrivyController::onPrivyMoneyCreate(const QVPRIVYGAME& game) {
  // Recorded before the request goes out, so the choice is kept even if the server refuses the
  // table.
  app->localStorageModel->setRecordPrivyInfo(game);
  // The address of the beans is used only during the call to onCreated, while the result still
  // exists.
  const auto created = [](const PrivyMoneyCreateResult& result) { onCreated(result, &result.money, true); };
  app->webManager->doPrivyMoneyCreate(game, request()
                                                .logs("PrivyController >>> 创建豆好友桌完成")
                                                .onRefusal(creationRefused(QVPRIVYERROR::kCreate, true))
                                                .then(created));
}

void PrivyController::onPrivyCardCreate(const QVPRIVYGAME& game) {
  app->localStorageModel->setRecordPrivyInfo(game);
  // No beans are passed, so the player's count stays untouched; what a card table costs comes with
  // the props.
  const auto created = [](const PrivyCardCreateResult& result) { onCreated(result, nullptr, true); };
  app->webManager->doPrivyCardCreate(game, request()
                                               .logs("PrivyController >>> 创建卡好友桌完成")
                                               .onRefusal(creationRefused(QVPRIVYERROR::kCreate, false))
                                               .then(created));
}

void PrivyController::onPrivyDuelCreate() {
  engine::log::info("PrivyController::onPrivyDuelCreate");
  // The last argument is false because a duel must not replace the remembered settings of the
  // ordinary private tables.
  const auto created = [](const PrivyDuelCreateResult& result) { onCreated(result, &result.money, false); };
  app->webManager->doPrivyDuelCreate(request()
                                         .logs("PrivyController::onPrivyDuelCreateComplete >>> ")
                                         .onRefusal(creationRefused(QVPRIVYERROR::kCreateDuel, true))
                                         .then(created));
}

// The common end of the three creations. A null beans leaves the player's count alone, and
// remembered says whether the game count and the rules are saved locally. Everything is stored
// before the join at the end.
void PrivyController::onCreated(const PrivyCreateResult& result, const int64_t* beans, bool remembered) {
  app->remoteModel->setMatchInfo(result.matchinfo);
  app->roomModel->setCurrentPrivyRoom(result.room);
  // A negative count is raised to 0 before the cast; -1 would otherwise become a huge unsigned
  // number.
  if (beans) app->userModel->updateMyQdou(static_cast<uint64_t>(std::max<int64_t>(*beans, 0)), 0);
  PrivyModel* model = privy();
  // Must come before the setters, or it would wipe what they store.
  model->reset();
  model->setPrivyId(result.privyid);
  model->setPrivyContentCopy(result.privycontent);
  model->setWatchNum(result.watchnum);
  model->setPlayConfig(result.playconf);
  model->setRuleOptions(result.ruledata);
  model->setEscape(result.escape);
  model->setScoreMode(result.scoringmodel);
  // The creator is the player himself, so the nick is taken from his own record and not from the
  // reply.
  model->setCreaterNick(app->userModel->getMyUserInfo().nick);
  onPropCost(result.props);
  if (remembered) {
    app->localStorageModel->saveRecordPrivyInfo(result.room.totalgames);
    app->localStorageModel->saveRecordPrivyRule(result.playconf);
  }
  // Last, because joining opens the game channel for the table whose details were just stored.
  onPrivyJoinGame();
}

// The prop's new total stands for both its count and its time.
void PrivyController::onPropCost(std::span<const QVPROPCOSTINFO> props) {
  for (const QVPROPCOSTINFO& prop : props) {
    app->propsDataModel->updatePropInfo(static_cast<int>(prop.propid), prop.propnum, static_cast<int>(prop.propnum), 0);
  }
}

// Joining, watching and the table's details

void PrivyController::onPrivyJoinTable(const Value& table) {
  // Stores the same kind of details as onCreated, but clears the model with resetPart instead of
  // reset, and takes the creator's nick from the reply because the table may be someone else's.
  const auto joined = [](const PrivyJoinTableResult& result) {
    app->userModel->updateMyQdou(static_cast<uint64_t>(std::max<int64_t>(result.money, 0)), 0);
    PrivyModel* model = privy();
    // Clears before the setters below, which would otherwise lose their values.
    model->resetPart();
    model->setPrivyId(result.privyid);
    model->setPrivyContentCopy(result.privycontent);
    model->setWatchNum(result.watchnum);
    app->remoteModel->setMatchInfo(result.matchinfo);
    app->roomModel->setCurrentPrivyRoom(result.room);
    model->setEscape(result.escape);
    model->setPlayConfig(result.playconf);
    model->setRuleOptions(result.ruledata);
    model->setScoreMode(result.scoringmodel);
    model->setCreaterNick(result.nick);
    onPrivyJoinGame();
  };
  // Four outcomes: the ordinary start, watching a full table, a shortage of beans, or an error.
  const auto refused = [](const WebResult& result) {
    switch (result.code) {
      case JoinStartInstead: return dispatchEvent("EVT_START", 0);
      case TableFull:
        // When watching is not allowed, a full table falls through to the ordinary error below the
        // switch.
        if (privy()->isEnbleWatch()) return doWatchGame();
        break;
      case TooFewBeansToJoin: {
        // Here the server's minimum is shown as it is, without the floor used for creating.
        // Watching is offered only when the reply has a watchnum above 0.
        return onBeansShort(result, optionInt(result, "minmoney"), optionInt(result, "watchnum") > 0);
      }
      default: break;
    }
    showsError(QVPRIVYERROR::kJoin)(result);
  };
  app->webManager->doJoinTablePrivy(
      table["privyid"].asInt(), request().logs("PrivyController >>> 进入好友桌完成").onRefusal(refused).then(joined));
}

void PrivyController::onPrivyWatchGame(const Value& table) {
  const auto watching = [](const PrivyWatchGameResult& result) {
    app->remoteModel->setMatchInfo(result.matchinfo);
    app->roomModel->setCurrentPrivyRoom(result.room);
    // Nothing is reset here, so whatever the setters below do not touch keeps its earlier value.
    PrivyModel* model = privy();
    model->setPrivyId(result.matchinfo.tableid);  // A watcher's table id is the table's number.
    model->setPrivyContentCopy(result.privycontent);
    model->setScoreMode(result.scoringmodel);
    model->setCreaterNick(result.nick);
    model->setWatchNum(result.watchnum);
    model->setPlayConfig(result.playconf);
    model->setRuleOptions(result.ruledata);
    model->setEscape(result.escape);
    // Joins as a viewer, through a different channel call than a player's join.
    onPrivyWatchJoinGame();
  };
  // Watching has an error event of its own, though the error's kind is the one for joining.
  const auto refused = [](const WebResult& result) {
    showError("SHOW_PRIVY_WATCH_ERROR", QVPRIVYERROR::kJoin, result.code, result.reason);
  };
  app->webManager->doWatchGamePrivy(
      table["privyid"].asInt(), request().logs("PrivyController >>> 进入好友桌完成").onRefusal(refused).then(watching));
}

void PrivyController::onGetPrivyRoom(const QVPRIVYROOMQUERY& query) {
  PrivyModel* model = privy();
  // The reset comes first, so that the three values of the query survive it. They are stored
  // before the request because the reply handler reads the id back from the model.
  model->resetPart();
  model->setPrivyId(query.privyid);
  model->setJoinType(query.jointype);
  model->setFromUserId(query.fromuserid);
  const auto described = [](const PrivyRoomInfoResult& result) {
    PrivyModel* model = privy();
    model->setCurrentRoomInfo(result.roominfo);
    model->setWatchNum(result.watchnum);
    model->setEscape(result.escape);
    model->setGameStatus(result.status);
    model->setPlayConfig(result.playconf);
    model->setRuleOptions(result.ruledata);
    model->setScoreMode(result.scoringmodel);
    // A watcher at the table joins it at once; anyone else sees the details first.
    if (model->isInWatch()) {
      // Comes back to onPrivyJoinTable, which asks the server to join with the id stored above.
      return dispatchEvent("EVT_PRIVY_JOINTABLE", ValueMap{{"privyid", model->getPrivyId()}, {"password", ""}});
    }
    dispatchEvent("EVT_SHOW_PRIVY_ROOMINFO");
  };
  app->webManager->doGetPrivyRoomInfo(query.privyid,
                                      request().onRefusal(showsError(QVPRIVYERROR::kRoomInfo)).then(described));
}

// Reached from a refused join. It asks for the room's details rather than watching directly, and
// the reply in onGetPrivyRoom decides how to go on. Only the id is filled in; the query's other
// fields keep their defaults.
void PrivyController::doWatchGame() {
  const QVPRIVYROOMQUERY query{.privyid = privy()->getPrivyId()};
  dispatchEvent("EVT_GET_PRIVY_ROOMINFO", &query);
}

// Seats

void PrivyController::onPrivySitDown(int seat) {
  // A player who is ready may not move. The return comes before the waiting screen, since no
  // answer would arrive to take it down.
  if (app->remoteModel->getOnlineState() == RemoteModel::Ready) {
    engine::log::info("PrivyController::onPrivySitDown >>> ready can't change seat");
    return;
  }
  screens::showWaiting();
  const int mySeat = app->gameTableModel->getUserSeat(app->userModel->getMyUserId());
  // A player who has a seat exchanges it, and one without a seat sits down. The two messages have
  // separate answers, onPrivyExchangeSeatResult and onPrivySitDownResult.
  if (mySeat != Unset) return app->tableService->SendPrivyExchangeSeat(seat);
  engine::log::info("PrivyController >>> SendPrivySitDown [real=%d, my=%d, selected=%d]", seat, mySeat, seat);
  app->tableService->SendPrivySitDown(seat);
}

void PrivyController::onPrivyStandUp() {
  // Taken down again in onPrivyStandUpResult.
  screens::showWaiting();
  engine::log::info("PrivyController >>> SendPrivyStandUp");
  app->tableService->SendPrivyStandUp();
}

// The game connection's answers

void PrivyController::onPrivyJoinGame() {
  screens::showWaiting();
  // Cleared before joining, so that a mark left from an earlier table does not carry over to this
  // one.
  privy()->setPrivyDissolve(false);
  app->onlineModel->createGameChannel();
  // The channel has to be created first; when the getter returns none, no join is sent.
  if (GameChannel* channel = app->onlineModel->getGameChannel()) channel->DoPrivyJoinGame();
  screens::clearGuessCards();
}

// The viewer's way in. Unlike a player's join, it leaves the dissolve mark and the guess cards
// alone.
void PrivyController::onPrivyWatchJoinGame() {
  screens::showWaiting();
  app->onlineModel->createGameChannel();
  if (GameChannel* channel = app->onlineModel->getGameChannel()) channel->DoViewerJoinTable();
}

// In the table's scene already, a watcher who has taken a seat goes back to the private table's view; from anywhere
// else the table's scene opens.
void PrivyController::onJoinedTable() {
  if (!app->gameModel->isInGame()) return screens::openOnlineTable(false);
  if (!privy()->isInWatch()) return;
  // Cleared before the events, so that their listeners no longer find the player watching.
  privy()->setInWatch(false);
  dispatchEvent("NTF_MENUOPT_DISABLE", kMenuStandUp);
  dispatchEvent("SHOW_PRIVY");
}

void PrivyController::onPrivyJoinGameResult(int result) {
  screens::hideWaiting();
  engine::log::info("PrivyController::onPrivyJoinGameResult >>> [result=%d]", result);
  // A player who comes back to a table he had already entered goes on as if he had just joined.
  if (result == Succeeded || result == EnteredAgain) {
    dispatchEvent("NTF_SYNC_JOIN_SUCCESS");
    return onJoinedTable();
  }
  // Set before the error events go out, so that their listeners can read it.
  if (result == EnteredFull) privy()->setEnterFull(true);
  // A failure is announced twice: once as an error of its kind, and once through error, which adds
  // the message id and two flags.
  showError("SHOW_PRIVY_ERROR", QVPRIVYERROR::kEnter, result);
  error(static_cast<int>(messageId<REQPrivyJoinGame>), result, result == ShownError, true);
}

void PrivyController::onPrivyJoinViewerGameResult(int result) {
  screens::hideWaiting();
  engine::log::info("PrivyController::onPrivyJoinViewerGameResult >>> [result=%d]", result);
  // Only 0 succeeds here; EnteredAgain ends in the error branch.
  if (result == Succeeded) {
    dispatchEvent("NTF_SYNC_JOIN_SUCCESS");
    dispatchEvent("NTF_SHOW_WATCH_TIP");
    return onJoinedTable();
  }
  if (result == EnteredFull) privy()->setEnterFull(true);
  dispatchEvent("NTF_SHOW_WATCH_ERROR", result);
  error(static_cast<int>(messageId<REQPrivyJoinGame>), result, result == ShownError, true);
}

void PrivyController::onPrivyStandUpResult(int result) {
  screens::hideWaiting();
  // The guess cards are cleared whether or not standing up succeeded.
  screens::clearGuessCards();
  if (result == Succeeded) {
    // The deck and the change and ready buttons go before the private table's view is shown again.
    dispatchEvent("CLEAR_DECK");
    dispatchEvent("HIDE_CHANGE_AND_READY");
    dispatchEvent("SHOW_PRIVY");
    return dispatchEvent("SHOW_ROOM_TIP", false);
  }
  dispatchEvent("EVT_MENUOPT_DISABLE", kMenuStandUp);
  showError("SHOW_PRIVY_ERROR", QVPRIVYERROR::kStandUp, result);
  error(static_cast<int>(messageId<REQPrivyStandUp>), result, result == ShownError, false);
}

void PrivyController::onPrivySitDownResult(int result) {
  screens::hideWaiting();
  if (result == Succeeded) {
    dispatchEvent("SHOW_CHANGE_AND_READY");
    dispatchEvent("SHOW_ROOM_TIP", false);
    // Once seated, the player may stand up, so the menu entry is enabled.
    return dispatchEvent("EVT_MENUOPT_ENABLE", kMenuStandUp);
  }
  showError("SHOW_PRIVY_ERROR", QVPRIVYERROR::kSitDown, result);
  error(static_cast<int>(messageId<REQPrivySitDown>), result, isShownSeatError(result), false);
}

void PrivyController::onPrivyExchangeSeatResult(int result) {
  screens::hideWaiting();
  if (result == Succeeded) {
    dispatchEvent("SHOW_CHANGE_AND_READY");
    // The stand-up entry is left as it is, because a player who exchanges seats already had one.
    return dispatchEvent("SHOW_ROOM_TIP", false);
  }
  showError("SHOW_PRIVY_ERROR", QVPRIVYERROR::kChangeSeat, result);
  error(static_cast<int>(messageId<REQPrivyExchangeSeat>), result, isShownSeatError(result), false);
}

// Packs a game server failure for the listeners of "EVT_PRIVY_ERROR". msgid names the request that
// failed and show says whether to tell the player. destory is true for the two join answers and
// false for the seat answers.
void PrivyController::error(int msgid, int resultid, bool show, bool destory) {
  dispatchEvent("EVT_PRIVY_ERROR",
                ValueMap{{"msgid", msgid}, {"resultid", resultid}, {"show", show}, {"destory", destory}});
}

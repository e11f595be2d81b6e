/*
 * Runs a player's stay at a table: joining the game channel, sitting down, getting ready, the hand
 * itself, then leaving, being kicked or rejoining after a lost connection. Events reach the
 * handlers bound in the constructor, requests go out through the services, and the answers return
 * as further events, so an action is often split between a sender and a method ending in Complete.
 * The intent fields carry the reason for a request across that gap, so that the answer knows what
 * to do next. destroyGame tears the table down but keeps those intents, while reset drops them, so
 * the paths that lead on to another table leave reset out.
 */
#include "controllers/table/GameController.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Stage.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Screens.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/privy/PrivyRuleSwitches.h"
#include "game/rules/values/UserVO.h"
#include "models/games/GuessCardsModel.h"
#include "models/rewards/TaskModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/KickUserModel.h"
#include "models/table/ManagerModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/Card.h"
#include "records/HallStart.h"
#include "records/MenuOption.h"
#include "records/PlayType.h"
#include "records/Prop.h"
#include "records/RoomType.h"
#include "records/TableEvents.h"
#include "records/Task.h"
#include "ui/dialogs/offers/Purchases.h"
#include "util/CWorkQueue.h"
#include "util/Format.h"

using engine::Value, engine::ValueMap;

namespace {

constexpr int PrivateRoomType = 99;
constexpr int MobileFeeRoomType = 98;
constexpr int Seats = 6;
// The first countdown starts on sitting down, the next one after a finished hand. The first value
// is also sent to the clock on the screen, so the display and the real timeout agree.
constexpr float FirstReadySeconds = 10;
constexpr float NextReadySeconds = 15;
// Compared with the count before it is raised, so rejoins go out at counts 0, 1 and 2, and the
// fourth call gives up.
constexpr int MaxRejoinTries = 2;
// The message ids here serve only to build the problem code shown to the player, see
// generateErrorCode.
constexpr int ReadyMsgId = 65540;
constexpr int EscapeMsgId = 65546;
constexpr int LeaveMsgId = 65825;
constexpr int PrepayLeaveMsgId = 65867;
constexpr int PrepayLeaveCard = 2002;
constexpr int UserStateReady = 3;
constexpr int TimedPropType = 2;
constexpr uint32_t DoubleScoreCard = 1009;
constexpr uint32_t Amulet = 1013;

constexpr const char* TooFewBeans = "豆不够啦，去商城买点豆再来虐他们吧！";
constexpr const char* TooManyBeans = "土豪，您的豆太多啦，更高场次才符合您的身份！";
constexpr const char* Frozen = "您的账号存在作弊等违规操作已被冻结！";
constexpr const char* Dropped = "哎呀，掉线啦，赶紧重进游戏吧！";

PKROOM currentRoom() { return app->roomModel->getCurrentRoomInfo(); }
// The room whose rules the hand on the table plays by: a replay's own, as the room list has it.
PKROOM rulesRoom() {
  if (!app->gameVideoModel->isVideoGame()) return currentRoom();
  const QVVIDEOROOMINFO replayed = app->gameVideoModel->getCurPlayBack().roominfo;
  PKROOM room = app->roomModel->getRoomInfo(replayed.roomid);
  // A different id means that the list gave some other record, so its doublekill says nothing
  // about the replay and is derived from the play type instead. This test has to come before
  // roomid is overwritten below.
  if (room.roomid != replayed.roomid) room.doublekill = replayed.playtype == PlayType::DoubleKill;
  room.roomid = replayed.roomid;
  room.playtype = replayed.playtype;
  return room;
}
bool inAutoMatchRoom() { return currentRoom().matchtype == kAutoMatchType; }
int onlineState() { return app->remoteModel->getOnlineState(); }
bool isSeatedState(int state) { return state == 1 || state == RemoteModel::Seated || state == RemoteModel::Watching; }
// A missing result reads as -1, so it can't be mistaken for 0, which the handlers take as success.
int rlt(const Value& answer) { return answer.asMap().count("rlt") ? answer.asMap().at("rlt").asInt() : -1; }
// Unlike rlt, a missing key reads as 0 here, so callers treat an absent field and a zero alike.
int member(const Value& map, const char* key) {
  const ValueMap& values = map.asMap();
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second.asInt();
}

void enableOption(MENU_OPTION option, bool enabled) {
  EventWrapper::dispatchEvent(enabled ? "EVT_MENUOPT_ENABLE" : "EVT_MENUOPT_DISABLE", static_cast<int>(option));
}

void showAutoMatch() {
  EventWrapper::dispatchEvent("CLEAR_ROLE", ValueMap{{"seat", 0}});
  EventWrapper::dispatchEvent("CLEAR_MUTEX_TAB");
  EventWrapper::dispatchEvent("SHOW_AUTO_MATCH");
}

}  // namespace

GameController::GameController() : BaseController("GameController") {
  handle({
      {"EVT_SEATED", &GameController::onSeated},
      {"NTF_MY_INFO_UPDATE", [this] { onUserInfoUpdate(app->userModel->getMyUserId()); }},
      {"NTF_INFO_UPDATE", &GameController::onUserInfoUpdate},
      {"NTF_CONNECT_BROKEN", &GameController::onConnectBroken},
      {"NTF_CONNECT_BAD", &GameController::onConnectBad},
      {"EVT_CHECK_INGAME", &GameController::onCheckInGame},
      {"EVT_GAME_READY", &GameController::onReady},
      {"EVT_CHANGE_TABLE",
       [this] {
         // A player who asks for another table himself is not readied there automatically.
         // EVT_AUTO_CHANGE_TABLE keeps the intent, and onSeated then readies him at once.
         readyIntent_ = 0;
         onChangeTable();
       }},
      {"EVT_AUTO_CHANGE_TABLE", &GameController::onChangeTable},
      {"EVT_EXIT_GAME", &GameController::onExitGame},
      {"EVT_EXIT_WITH_ERR", &GameController::onExitGameWithErr},
      {"EVT_ESCAPE", &GameController::onEscape},
      {"EVT_READY_EXIT", &GameController::onReadyExit},
      {"NTF_EXIT_GAME", &GameController::onGameExitTip},
      {"NTF_BE_KICKED", &GameController::onBeKicked},
      {"EVT_GAME_START", &GameController::onGameStart},
      {"EVT_GAME_OVER", &GameController::onGameOver},
      {"EVT_MID_GAME_OVER", &GameController::onMidGameOver},
      {"EVT_BUY_ANIM_END",
       [] {
         if (app->gameModel->isOnlineGame()) app->gameService->SendBuyAnimationEnd();
       }},
      {"RLT_JOIN_GAME", &GameController::onJoinComplete},
      {"RLT_READY", &GameController::onReadyComplete},
      {"RLT_LEAVE", &GameController::onLeaveComplete},
      {"RLT_ESCAPE", &GameController::onEscapeComplete},
      {"EVT_TAKE_OVER", &GameController::onTakeOver},
      {"EVT_CANCEL_TAKE_OVER", &GameController::onCancelTakeOver},
      {"NTF_UPDATE_TAKE_OVER", &GameController::onUpdateTakeOver},
      {"RLT_REJOIN_GAME", &GameController::onRejoinComplete},
      {"NTF_TABLE_READY", &GameController::createGame},
      {"NTF_AUTO_TABLE_READY", &GameController::createAutoGame},
      {"NTF_SYNC_JOIN_SUCCESS", &GameController::onSyncJoinSuccess},
      {"EVT_PRIVY_ERROR", &GameController::onPrivyError},
      {"NTF_BEKICKED_BYUSER", &GameController::onBeKickedByUser},
      {"NTF_BEKICKED_FAILURE", &GameController::onBeKickedFailure},
      {"NTF_WATCH_GAME_BACK", &GameController::OnExitWatchGame},
      {"NTF_CLOSE_GAME", &GameController::OnCloseGame},
      {"EVT_FIRST_PLAY", &GameController::onCardFirstPlay},
      {"EVT_GUIDE_ALLY", &GameController::onGuideAlly},
      {"EVT_PREPAY_LEAVE_CFG", [] { app->tableService->SendPrepayLeaveCfg(); }},
      {"NTF_PREPAY_LEAVE_CFG", &GameController::onPrepayLeaveCfg},
      {"EVT_PREPAY_LEAVE", [] { app->tableService->SendPrepayLeave(); }},
      {"RLT_PREPAY_LEAVE", &GameController::onPrepayLeave},
      {"EVT_ESCAPE_COST_CONFIG", &GameController::getEscapeCostConfig},
      {"EVT_EXIT_GAME_TIP", &GameController::onExitGameTipCheck},
      {"NTF_PRIVYCARD_RESULT_CLOSE", &GameController::onPrivyCardResultClose},
  });
}

// Counted in 64 bits, since the result is the server's.
std::string GameController::generateErrorCode(int msgId, int result) {
  // The id is taken relative to 65536 and the result is shifted by 50: a failed ready (65540) with
  // result 9 gives "004-059", and one whose answer had no result (-1) gives "004-049".
  return util::str_format("%03d-%03lld", msgId - 65536, result + 50LL);
}

std::string GameController::tableErrorText(const std::string& operation, int msgId, int result) {
  return util::str_format("[%s]出错了，请向客服反馈[问题代码:%s]。", operation.c_str(),
                          generateErrorCode(msgId, result).c_str());
}

// Creating the game

void GameController::createAutoGame() {
  // Prepares the channel and the flags without asking to join; createGame adds that request. The
  // intents are left alone, since a ready intent may have to last until the player is seated.
  engine::log::info("GameController::createGame");
  app->onlineModel->createGameChannel();
  gameClosed_ = false;
  rejoining_ = false;
  rejoinTries_ = 0;
  // Counts as broken until onJoinComplete or an answered rejoin clears it. onCheckInGame acts only
  // when joined_ is set as well, so nothing is rejoined before a join.
  broken_ = true;
  screens::clearGuessCards();
}

void GameController::createGame() {
  createAutoGame();
  if (GameChannel* channel = app->onlineModel->getGameChannel()) channel->DoJoinGame();
}

void GameController::onJoinComplete() {
  app->userModel->clearTableUsers();
  joined_ = true;
  broken_ = false;
}

void GameController::onSyncJoinSuccess() {
  // Intents from an earlier table would otherwise steer the answer to the next leave request, or
  // ready the player unasked.
  readyIntent_ = changeLeave_ = countdownLeave_ = countdownLeaveKept_ = 0;
  joined_ = true;
  leaving_ = gameClosed_ = rejoining_ = false;
  rejoinTries_ = 0;
}

// Seating and readiness

void GameController::onSeated() {
  // The player already pressed ready before he was moved here, so the request is sent for him and
  // no countdown starts.
  if (readyIntent_ == ReadyIntent) {
    onReady();
    dispatchEvent("SHOW_CHANGE");
  } else if (!inAutoMatchRoom()) {
    // The table may already hold him as ready, in which case neither the buttons nor a countdown
    // are wanted.
    if (app->gameTableModel->getUserState(app->userModel->getMyUserId()) == UserStateReady) {
      dispatchEvent("SHOW_ROOM_TIP", true);
      dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
    } else {
      dispatchEvent("SHOW_CHANGE_AND_READY");
      onReadyCountDown(FirstReadySeconds);
      dispatchEvent("SHOW_READY_CLOCK", ValueMap{{"delay", static_cast<int>(FirstReadySeconds)}});
    }
  }
  if (!app->memberModel->getMyMemberValid()) dispatchEvent("EVT_MENUOPT_COOL", static_cast<int>(kMenuChangeTable));
  enableOption(kMenuChangeTable, true);
}

void GameController::onReadyCountDown(float seconds) {
  // A countdown still running is dropped first, so a restart gives the full time again.
  stopReadyCountDown();
  tickOnce(&GameController::onReadyCountDownEnd, this, seconds);
}

void GameController::stopReadyCountDown() { unTick(&GameController::onReadyCountDownEnd, this); }

// A player who lets the countdown run out leaves the table, but stays on its scene.
void GameController::onReadyCountDownEnd() {
  stopReadyCountDown();
  // The player may have lost the table while the countdown ran, and then there is nothing to
  // leave.
  if (!joined_) return;
  // Both marks make onLeaveComplete keep the scene and offer the buttons again. onBeKicked clears
  // only the first, so a kick between this request and its answer doesn't turn the answer into a
  // trip back to the hall.
  countdownLeave_ = countdownLeaveKept_ = CountdownLeave;
  sendLeave();
}

void GameController::onReady() {
  // This check also shows the error and uses up the mark, so it has to come before anything is
  // changed or sent.
  if (isDissolve()) return;
  // Kept while the player is moved to another table: without a table now, the request can't be
  // sent until onSeated finds this intent and calls back here.
  readyIntent_ = ReadyIntent;
  app->gameModel->setChangeTable(false);
  stopReadyCountDown();
  dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
  dispatchEvent("SHOW_CLOCK_STOP");
  if (!joined_) {
    if (!inAutoMatchRoom()) return dispatchEvent("EVT_AUTO_CHANGE");
    showAutoMatch();
    // Automatic matching begins its own round, so the intent must not linger and ready the player
    // a second time in onSeated.
    readyIntent_ = 0;
    return dispatchEvent("EVT_AUTO_START");
  }
  // In other states the request is not sent, for instance when the player is already ready or in a
  // hand.
  if (onlineState() == RemoteModel::Seated) app->tableService->SendReady();
}

void GameController::onReadyComplete(const Value& answer) {
  stopReadyCountDown();
  dispatchEvent("SHOW_CLOCK_STOP");
  // Results 1 and 10 are passed over silently. 5, 6 and 8 close the table through the one-argument
  // onError, 7 also leaves for the hall, and an unknown result shows its code but keeps the table,
  // so the player can try again.
  switch (const int result = rlt(answer)) {
    case 0: dispatchEvent("SHOW_ROOM_TIP", true); return dispatchEvent("HIDE_CHANGE_AND_READY");
    case 1:
    case 10: return;
    case 5: return onError(TooFewBeans);
    case 6: return onError(TooManyBeans);
    case 7: return onMobileFeeClose();
    case 8: return onError(Frozen);
    default: return onError("准备", ReadyMsgId, result, false);
  }
}

void GameController::onChangeTable() {
  // A leave request is still waiting for its answer, and a second one must not follow it.
  if (leaving_) return;
  app->gameModel->setChangeTable(true);
  stopReadyCountDown();
  dispatchEvent("SHOW_CLOCK_STOP");
  dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
  // Without a table the search can start at once. Otherwise the old table has to be left first,
  // and onLeaveComplete starts the search when it finds changeLeave_.
  if (!joined_) return dispatchEvent("EVT_AUTO_CHANGE");
  changeLeave_ = ChangeLeave;
  sendLeave();
}

// The hand

void GameController::onGameStart() {
  readyIntent_ = changeLeave_ = countdownLeave_ = countdownLeaveKept_ = 0;
  // The table's tasks and the free beans are fetched anew, once the hand's first frame is drawn: nothing on the screen
  // waits for the asking, and the frame that shows the hand's start has enough to do.
  if (!app->gameVideoModel->isVideoGame()) {
    engine::stage().afterFrame([] {
      const QVTASKDATA tasks{.kind = QVTASKDATA::kTableTasks, .value = Value(false)};
      dispatchEvent("EVT_TASK", &tasks);
      dispatchEvent("NTF_GET_FREEMONEY_SILENT");
    });
  }
  // The rules are static state shared by every hand, so they are set again at each start, for
  // replays too.
  configRules();
  app->guessCardsModel->checkPlayType(currentRoom().playtype);
  app->gameModel->setChangeTable(false);
  dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
  dispatchEvent("SHOW_START", ValueMap{{"match", 0}});
  enableOption(kMenuStandUp, false);
  enableOption(kMenuChangeTable, false);
  enableOption(kMenuFriend, false);
  // Which also switches the take-over option.
  onUpdateTakeOver();
}

void GameController::configRules() {
  const PKROOM room = rulesRoom();
  // Back to the defaults first, or settings from the previous room would remain wherever the play
  // type below doesn't set them.
  RuleCardPattern::reset();
  RuleCardPattern::setEnableDoubleKill(room.doublekill);
  engine::log::info("GameController::configRules >>> doulekill=%s", room.doublekill ? "true" : "false");
  // Types 3 and 5 empty the three value lists, 4 puts 0 into each of them, and 6 changes only the
  // red joker settings. Any other type plays by the defaults and the room's double-kill switch.
  switch (room.playtype) {
    case 3:
    case 5:
      RuleCardPattern::setLastPlayValue(-65535);
      RuleCardPattern::setUnattachableValues({});
      RuleCardPattern::setUnsliptableValues({});
      RuleCardPattern::setUntributableValues({});
      RuleCardPattern::setPointOpenWithValue4(false);
      break;
    case 4:
      RuleCardPattern::setUnattachableValues({0});
      RuleCardPattern::setUnsliptableValues({0});
      RuleCardPattern::setUntributableValues({0});
      RuleCardPattern::setPointOpenWithValue4(false);
      RuleCardPattern::setMinTriBackValue(1);
      break;
    case 6:
      RuleCardPattern::setRedJokerIsMax(false);
      RuleCardPattern::setRedJokerNum(6);
      break;
    default: break;
  }
  // A private table plays the rules that its owner chose, over those of its play type.
  if (room.roomtype == kPrivyRoomType) privy_rules::apply(app->privyModel->getRuleOptions());
}

void GameController::onGameOver() {
  dispatchEvent("SHOW_GAME_OVER");
  dispatchEvent("SHOW_CLOCK_RESET");
  dispatchEvent("EVT_GAMEMENU_RESET");
  // Cleared directly, as the next hand must not start with the last one's take-over; the screen
  // and the menu option follow in the next lines.
  app->gameModel->setTakenOver(false);
  dispatchEvent("SHOW_CANCEL_TAKE_OVER");
  enableOption(kMenuTakeOver, false);
  enableOption(kMenuStandUp, true);
  enableOption(kMenuChangeTable, true);
  dispatchEvent("NTF_MENUOPT_FOLD");
  enableOption(kMenuFriend, true);
  // A private table sets no time limit between hands, and a player who is no longer joined has no
  // seat to lose.
  if (joined_ && currentRoom().roomtype != PrivateRoomType) onReadyCountDown(NextReadySeconds);
  app->chatModel->reset();
  app->managerModel->reset();
  app->gameTableModel->clearPrepayUser();
}

void GameController::onMidGameOver() {
  dispatchEvent("NTF_MENUOPT_FOLD");
  dispatchEvent("SHOW_CLOCK_RESET");
}

void GameController::onUserInfoUpdate(uint64_t userId) {
  // A replay has its own players, whose details come from the recording and not from the live user
  // data.
  const QVDISPLAYEDINFO info = app->gameVideoModel->isVideoGame() ? app->gameVideoModel->getDisplayedInfo(userId)
                                                                  : app->userModel->getDisplayedInfo(userId);
  dispatchEvent("SHOW_USER", UserVO::create(info));
}

void GameController::onTakeOver() {
  // Only asks for it. The flag is not changed here, and the screen follows when
  // NTF_UPDATE_TAKE_OVER arrives.
  if (!app->gameModel->isTakenOver()) app->tableService->SendTrusteeship();
}

void GameController::onCancelTakeOver() {
  if (app->gameModel->isTakenOver()) app->tableService->SendUntrusteeship();
}

void GameController::onUpdateTakeOver() {
  const GameModel* game = app->gameModel;
  // Once the player is ranked or has revolted, both values are false whatever the flag says: the
  // take-over display goes away and the option is disabled, so taking over can't be started again
  // in that hand.
  const bool takenOver = !game->isRanked() && !game->isRevolted() && game->isTakenOver();
  const bool canTakeOver = !game->isRanked() && !game->isRevolted() && !game->isTakenOver();
  dispatchEvent(takenOver ? "SHOW_TAKE_OVER" : "SHOW_CANCEL_TAKE_OVER");
  enableOption(kMenuTakeOver, canTakeOver);
}

void GameController::onCardFirstPlay(const QVCARDFSTPLAY& claim) {
  app->gameModel->setMyCardFirstPlay(claim);
  app->gameService->SendFirstPlay(claim.cardid, claim.cnt);
}

void GameController::onGuideAlly(const QVGUIDEALLY& guide) {
  // An empty selection is dropped without a message.
  if (!guide.cards.empty()) app->gameService->SendGuideAlly(guide.toid, guide.cards);
}

void GameController::onConnectBroken() {
  engine::log::info("GameController::onConnectBroken");
  broken_ = true;
  // The answer to a pending rejoin is given up, or rejoinGame would return at once on the next
  // check. The try count stays, so tries add up over several breaks until one succeeds.
  rejoining_ = false;
}

void GameController::onConnectBad() {
  if (joined_) screens::showToast("当前网络太不让人省心了，游戏可能会卡哦", 345);
}

// Leaving

void GameController::sendLeave() {
  // Only asks; the table is torn down when the answer reaches onLeaveComplete. Until then leaving_
  // keeps onChangeTable from sending another request.
  app->matchService->SendLeaveGame();
  leaving_ = true;
}

// Tells the player why he can't leave as well as answering the question, so it belongs only where
// he has just asked to leave. onGameExitTip asks the model directly to stay silent.
bool GameController::isMatching() {
  if (!app->onlineModel->isMatching()) return false;
  screens::showToast("正在配桌，请不要离开");
  return true;
}

// The exit tip waits for a player who has finished a hand since he sat down.
bool GameController::hasFinishedAHand() const {
  // A negative count means that no starting value is known, and gives false. With 120 games on
  // sitting down, 121 now gives true and 120 gives false.
  const int before = app->userModel->getLastDisplayedInfo().game;
  return before >= 0 && app->userModel->getMyDisplayedInfo().game > before && currentRoom().roomtype != PrivateRoomType;
}

void GameController::onExitGame() {
  // Has to come before isMatching, which would refuse to let the player go.
  if (app->onlineModel->isAutoMatch()) return sendLeave();
  if (isMatching()) return;
  const int state = onlineState();
  if (joined_) {
    // A ready player and one in a hand are asked first; their consent returns as EVT_READY_EXIT or
    // EVT_ESCAPE.
    if (state == RemoteModel::Ready) return dispatchEvent("SHOW_READY_EXIT");
    if (state == RemoteModel::InHand) return dispatchEvent("SHOW_ESCAPE");
    // Joined, but not in a state that can be left by request, so the table is closed on this side
    // only.
    if (!isSeatedState(state)) return onBackHome();
  }
  // The tip takes over from here: EVT_EXIT_GAME_TIP leads to onExitGameTipCheck, and NTF_EXIT_GAME
  // resumes the leaving in onGameExitTip.
  if (hasFinishedAHand()) return dispatchEvent("EVT_EXIT_GAME_TIP");
  if (!joined_) return onBackHome();
  sendLeave();
}

// Before a player leaves, what he would miss: the task nearest to its reward, else a timed prop that is running.
void GameController::onExitGameTipCheck() {
  ValueMap exitTip;
  for (const tagQVPROPINFO& prop : app->propsDataModel->getValidPropsData()) {
    const bool timed = prop.type == TimedPropType && !prop.status && prop.time_left > 0;
    if (!timed || (prop.id != DoubleScoreCard && prop.id != Amulet)) continue;
    exitTip = {{"icon", config::getPropIconFile(static_cast<int>(prop.id))},
               {"desc", prop.id == DoubleScoreCard ? "双倍积分卡计时中，继续几局吧" : "护身符计时中，继续几局吧"},
               {"offset", 0}};
    // The first matching prop is enough, and a task found below replaces it.
    break;
  }
  const TaskProfile* nearest = nullptr;
  // Held in a local because nearest points into it until the tip is built.
  const TaskModel::Tasks tasks = app->taskModel->getEnabledTasks(0);
  for (const TaskProfile& task : tasks) {
    if ((task.type != 1 && task.type != 2) || task.num >= task.total) continue;
    // Counts what is left, not what is done: 9 of 10 beats 3 of 5, with 1 to go against 2. On a
    // tie the earlier task stays. The subtraction is done in 64 bits so that extreme server values
    // can't overflow.
    if (!nearest || int64_t{task.total} - task.num < int64_t{nearest->total} - nearest->num) nearest = &task;
  }
  // If the nearest task has no reward, no other task is tried and the prop's tip, if there is one,
  // stands.
  if (nearest && !nearest->rewards.empty()) {
    const TASKREWARD& reward = nearest->rewards.front();
    exitTip = {{"icon", config::getPropIconFile(reward.propid)},
               {"desc", util::str_format("任务：%s（还差%lld局）\n完成获得%d%s", nearest->desc.c_str(),
                                         static_cast<long long>(int64_t{nearest->total} - nearest->num), reward.num,
                                         config::getPropName(reward.propid).c_str())},
               {"offset", 8}};
  }
  // With nothing to miss there is no dialog, and the leaving goes on directly.
  if (exitTip.empty()) return dispatchEvent("NTF_EXIT_GAME");
  dispatchEvent("NTF_EXIT_GAME_TIP", exitTip);
}

void GameController::onGameExitTip() {
  if (app->onlineModel->isMatching()) return;
  if (!joined_) return onBackHome();
  if (isSeatedState(onlineState())) sendLeave();
}

void GameController::onReadyExit() {
  if (isMatching()) return;
  // The state is read again because a hand may have begun while the question was on the screen,
  // and leaving then would need an escape instead. onEscape checks for the same reason.
  if (onlineState() == RemoteModel::Ready) sendLeave();
}

void GameController::onEscape() {
  if (onlineState() == RemoteModel::InHand) app->tableService->SendEscape();
}

void GameController::getEscapeCostConfig() { app->tableService->SendEscapeCostConfig(); }

void GameController::onEscapeComplete(const Value& answer) {
  const int result = rlt(answer);
  // A successful escape needs no leave request after it; the table is closed here and the hall
  // opened.
  if (result == 0) return onBackHome();
  onError("逃跑", EscapeMsgId, result, true);
}

void GameController::clearRoles(int from) {
  for (int seat = from; seat < Seats; ++seat) dispatchEvent("CLEAR_ROLE", ValueMap{{"seat", seat}});
}

void GameController::onLeaveComplete(const Value& answer) {
  leaving_ = false;
  stopReadyCountDown();
  switch (const int result = rlt(answer)) {
    case 0:
      // Clears joined_ and the table's models but not the intents, which the branches below still
      // have to read.
      destroyGame();
      dispatchEvent("NTF_HIDE_PREPAPE_TIP");
      if (countdownLeave_ == CountdownLeave || countdownLeaveKept_ == CountdownLeave) {
        // The players of the hand stay in their seats, the player in his, until 准备 or 换桌 seats him at the next
        // table, whose seating replaces them.
        countdownLeave_ = countdownLeaveKept_ = 0;
        return dispatchEvent("SHOW_CHANGE_AND_READY");
      }
      clearRoles(0);
      if (changeLeave_ == ChangeLeave) {
        // reset is left out on this path, so a ready intent survives the move and onSeated can act
        // on it at the new table.
        changeLeave_ = 0;
        joined_ = false;
        return dispatchEvent("EVT_AUTO_CHANGE");
      }
      reset();
      if (app->privyModel->isInWatch()) {
        return dispatchEvent("EVT_GET_PRIVY_ROOMINFO",
                             ValueMap{{"privyid", app->privyModel->getPrivyId()}, {"password", ""}});
      }
      return backHome();
    // These two results leave the table as it is, while 5 offers an escape, as when leaving during
    // a hand.
    case 2:
    case 3: return;
    case 5: return dispatchEvent("SHOW_ESCAPE");
    default: return onError("离开", LeaveMsgId, result, true);
  }
}

void GameController::backHome() {
  const int type = currentRoom().roomtype;
  if (type >= 1 && type <= 6) {
    // A room type from 1 to 6 is also the number of its hall page. A page that would list a single
    // room is skipped: type 3 with one room opens the main page, with two rooms it opens page 3.
    const bool single = app->roomModel->getListRoomInfo(type).size() == 1;
    return screens::openHall(single ? HallPage::Main : type, HallTip::LeftTable, true);
  }
  if (type == MobileFeeRoomType) return dispatchEvent("EVT_GAME_TO_MOBILEFEE");
  if (type == PrivateRoomType) {
    return screens::openHall(profile::isPrivyEnabled() ? HallPage::Privy : HallPage::Main, HallTip::LeftTable, true);
  }
  screens::openHall(HallPage::Main, HallTip::LeftTable, true);
}

void GameController::onBackHome() {
  OnCloseGame();
  backHome();
}

void GameController::onExitGameWithErr() { onBackHome(); }

void GameController::OnCloseGame() {
  // The order matters: destroyGame sets gameClosed_ and reset clears it again. The other way round
  // the flag would stay set, and rejoinGame would drop a later table instead of rejoining it.
  destroyGame();
  reset();
}

void GameController::onMobileFeeClose() {
  OnCloseGame();
  screens::openHall(HallPage::WithMatches, HallTip::MatchClosed, true);
}

// Leaving early, once the rank is fixed, for a prepay-leave card

void GameController::onPrepayLeaveCfg(int needed) {
  // The type tells the dialog whether cards are missing: with 2 needed, owning 1 gives 1 and
  // owning 2 gives 0.
  const bool short_ = app->propsDataModel->getPropItemNumByPropId(PrepayLeaveCard) < needed;
  dispatchEvent("NTF_SHOW_PREPAY_DIALOG", ValueMap{{"prepay", needed}, {"type", short_ ? 1 : 0}});
}

void GameController::onPrepayLeave(int code) {
  leaving_ = false;
  stopReadyCountDown();
  switch (code) {
    case 0:
      destroyGame();
      clearRoles(0);
      reset();
      backHome();
      // On the hall that has just replaced the table.
      app->workQueue->PushItem(this, [] { screens::showToast("提前离开成功，您现在可以新开一局啦"); });
      return;
    case 2: return offerMissingProp(PrepayLeaveCard);
    case 4: return screens::showToast("名次还未排出，不能提前离开");
    default: return screens::showToast(tableErrorText("提前离开", PrepayLeaveMsgId, code));
  }
}

// Kicks

void GameController::onBeKicked(const Value& kick) {
  // This and the ready intent are read before the teardown below, which resets the viewer model
  // and clears the intent.
  const bool watching = app->viewerModel->getMyViewStatus() == 1;
  const int hadReadyIntent = readyIntent_;
  if (joined_) {
    readyIntent_ = changeLeave_ = countdownLeave_ = 0;
    destroyGame();
    // Seat 0 stays drawn here. The cases that go on at this scene clear it themselves, directly or
    // through showAutoMatch.
    clearRoles(1);
  }
  dispatchEvent("SHOW_ROOM_TIP", false);
  app->kickUserModel->setKickType(member(kick, "type"));
  const bool privateTable = currentRoom().roomtype == PrivateRoomType;
  // A kick without a reason reads as 0 and ends in the default case, with 0 as the code shown.
  switch (const int reason = member(kick, "reason")) {
    case 1:
      if (inAutoMatchRoom()) showAutoMatch();
      return;
    case 2: return onError(TooFewBeans);
    case 3: return onError(TooManyBeans);
    case 5: return onError("由于您长时间托管，本局按逃跑处理。扣除大量的积分和豆。");
    case 6:
      if (app->privyModel->isEnbleWatch()) return dispatchEvent("NTF_SHOW_WATCH_GAME_VIEW", 0);
      return screens::openHall(HallPage::Privy, HallTip::NoWatching, true);
    case 7: return screens::openHall(HallPage::Privy, HallTip::NotReady, true);
    case 8:
      // At a private table the player goes back to the hall; elsewhere he stays on the scene with
      // the buttons to look for another table.
      if (privateTable) return screens::openHall(HallPage::Privy, HallTip::KickedByOwner, true);
      dispatchEvent("CLEAR_ROLE", ValueMap{{"seat", 0}});
      dispatchEvent("SHOW_CLOCK_STOP");
      dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
      dispatchEvent("SHOW_CHANGE_AND_READY");
      return dispatchEvent("NTF_SHOW_BEKICK_DIALOG");
    case 9: return screens::openHall(HallPage::Main, 21, true);
    case 10: return screens::openHall(HallPage::Main, HallTip::CrowdedOut, true);
    case 11:
      if (inAutoMatchRoom() && hadReadyIntent == ReadyIntent) {
        showAutoMatch();
        dispatchEvent("EVT_AUTO_START");
      }
      onDissolve();
      if (watching) {
        screens::openHall(HallPage::Privy, HallTip::None, true);
        app->workQueue->PushItem(this, [] { screens::showToast("观战房间已解散，再看看别的房间吧"); });
      }
      return;
    default: return onError(util::str_format("发生未知错误，请向客服人员反馈问题代码[%d]！", reason));
  }
}

void GameController::onBeKickedByUser(const Value& answer) {
  const int reason = member(answer, "reason");
  // Any reason other than 0 means that the kick failed and is explained. With 0, or no reason at
  // all, the other player is reported as removed.
  if (reason != 0) return dispatchEvent("NTF_SHOW_KICK_DIALOG", KickUserModel::getKickCodeReason(reason));
  dispatchEvent("NTF_MUTEX_PROMPT_DIALOG",
                config::getTruncatedName(app->kickUserModel->getBeKickUserNick()) + "成功被您请出桌子，眼不见心不烦。");
}

void GameController::onBeKickedFailure(const Value& failure) {
  const int reason = member(failure, "reason");
  // Only reasons 1 to 7 are reported, and only while details are enabled; otherwise the failed
  // attempt passes unmentioned.
  if (reason < 1 || reason > 7 || !app->gameModel->isDetailEnabled()) return;
  const std::string who = util::str_format("(沐禾号%d)", member(failure, "fromid"));
  dispatchEvent("NTF_MUTEX_PROMPT_DIALOG", util::str_format("%s想踢你离开，可惜没成功。", who.c_str()));
}

// Private tables

// A private table that was dissolved while the player looked at its result: readying again ends it.
bool GameController::isDissolve() {
  if (currentRoom().roomtype != PrivateRoomType || !app->privyModel->getPrivyDissolve()) return false;
  // The mark works once: this press of ready shows the message, and the next one goes through as
  // usual.
  app->privyModel->setPrivyDissolve(false);
  onError("游戏已经结束啦，请重新开始游戏吧！");
  return true;
}

void GameController::onDissolve() {
  enableOption(kMenuStandUp, false);
  enableOption(kMenuTakeOver, false);
  app->privyModel->setPrivyDissolve(true);
  OnCloseGame();
}

void GameController::onPrivyError(const Value& error) {
  // Showing the error already destroys the table, so the second key matters only for a silent end.
  // It has to be spelt "destory" as here, since an unmatched key just reads as 0.
  if (member(error, "show") != 0) {
    return onError("私人场", member(error, "msgid"), member(error, "resultid"), true);
  }
  if (member(error, "destory") != 0) destroyGame();
}

void GameController::onPrivyCardResultClose() {
  if (!joined_) return screens::openHall(HallPage::Privy, HallTip::None, true);
  if (app->viewerModel->getMyViewStatus() != ViewerModel::Watching) return;
  app->privyModel->setInWatch(true);
  // Comes back to OnExitWatchGame through the handlers, which then asks the server to let the
  // viewer leave.
  dispatchEvent("NTF_WATCH_GAME_BACK");
}

void GameController::OnExitWatchGame() {
  if (!joined_) return screens::openHall(HallPage::Privy, HallTip::None, true);
  app->tableService->SendViewerLeaveTable();
}

// Rejoining

void GameController::onCheckInGame() {
  engine::log::info("GameController::onCheckInGame >>> login=%s, broken=%s", joined_ ? "true" : "false",
                    broken_ ? "true" : "false");
  // Both are needed: a sound connection needs no rejoin, and without a joined game there is none
  // to return to.
  if (joined_ && broken_) rejoinGame();
}

void GameController::rejoinGame() {
  // The table was closed on this side, so the leftover match data is dropped and nothing is sent.
  if (gameClosed_) {
    app->remoteModel->clearMatchInfo();
    joined_ = false;
    return;
  }
  // One request at a time; onRejoinComplete or a new break in the connection clears the flag.
  if (rejoining_) return;
  const int state = onlineState();
  const bool inTable = state == RemoteModel::Ready || state == RemoteModel::InHand;
  if (inTable && rejoinTries_ <= MaxRejoinTries) {
    app->gameService->ClearStandbyMsg();
    if (GameChannel* channel = app->onlineModel->getGameChannel()) channel->DoRejoinGame();
    ++rejoinTries_;
    rejoining_ = true;
    return;
  }
  if (inTable) app->remoteModel->setOnline(false);
  onError(Dropped);
  app->remoteModel->clearMatchInfo();
  joined_ = false;
}

void GameController::onRejoinComplete(const Value& answer) {
  // An answer to a rejoin that was given up meanwhile, for instance by another break, is ignored.
  if (!rejoining_) return;
  rejoining_ = false;
  broken_ = false;
  const int result = rlt(answer);
  engine::log::info("onRejoinComplete:%d", result);
  if (result == 0) {
    rejoinTries_ = 0;
  } else if (result >= 1 && result <= 3) {
    rejoinGame();
  } else {
    rejoinTries_ = 0;
    // A table already closed on this side ends quietly, without telling the player of a dropped
    // connection.
    if (!gameClosed_) onError(Dropped);
    app->remoteModel->clearMatchInfo();
    joined_ = false;
  }
}

// Errors

void GameController::onError(const std::string& text) {
  destroyGame();
  screens::hideWaiting();
  dispatchEvent("SHOW_GAME_ERROR", text);
}

void GameController::onError(const std::string& operation, int msgId, int result, bool destroy) {
  // A failed ready passes false and keeps the table, whereas failures of leaving or escaping pass
  // true and end it.
  if (destroy) destroyGame();
  screens::hideWaiting();
  dispatchEvent("SHOW_GAME_ERROR", tableErrorText(operation, msgId, result));
}

// The end of a table

void GameController::destroyGame() {
  // Ends the table on this side without telling the server. It can run twice in a row, as when a
  // kick first destroys the table and then reports an error, so each step has to bear repeating.
  engine::log::info("GameController::destroyGame");
  app->gameService->ClearStandbyMsg();
  app->onlineModel->destroyGameChannel();
  // Together with the cleared joined_ below, this keeps a later connection check from rejoining
  // the table.
  gameClosed_ = broken_ = true;
  joined_ = false;
  app->remoteModel->setOnlineState(RemoteModel::NotAtTable);
  app->remoteModel->clearMatchInfo();
  app->userModel->clearTableUsers();
  app->gameModel->reset();
  app->gameModel->resetAntiCheat();
  app->gameModel->setJoined(false);
  app->userShowInfoModel->reset();
  app->chatModel->reset();
  app->managerModel->reset();
  app->userModel->clearMyLastSeat();
  app->guessCardsModel->reset();
  app->privyModel->reset();
  app->viewerModel->reset();
  app->gameVideoModel->resetVideoData();
  app->gameTableModel->clearPrepayUser();
  leaving_ = false;
  // A countdown left running would otherwise fire after the table is gone.
  stopReadyCountDown();
  screens::clearGuessCards();
  dispatchEvent("EVT_GAMEMENU_RESET");
}

void GameController::reset() {
  // Puts the flags and intents back to where no table is known; the models of the table are
  // cleared by destroyGame, not here.
  broken_ = true;
  joined_ = gameClosed_ = rejoining_ = false;
  readyIntent_ = changeLeave_ = countdownLeave_ = countdownLeaveKept_ = rejoinTries_ = 0;
  app->gameModel->setChangeTable(false);
}

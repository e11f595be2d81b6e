#pragma once

#include <cstdint>
#include <string>

#include "controllers/BaseController.h"
#include "util/TimeTick.h"

struct QVCARDFSTPLAY;
struct QVGUIDEALLY;

// Carries one online table from taking a seat to leaving it: readiness and its countdown, the start and end of each
// hand, take-over, changing table, leaving and escaping, kicks, rejoining after a dropped connection, and the errors of
// all of these. It hears the events of the game channel and of the table's views, and answers with requests to the
// services and with the events that the views draw.
class GameController : public BaseController, public TimeTick {
 public:
  GameController();

  // "004-051": the request's message id and the server's result, as the player reads them out to the help desk.
  static std::string generateErrorCode(int msgId, int result);
  // "[准备]出错了，…" with that code.
  static std::string tableErrorText(const std::string& operation, int msgId, int result);

 private:
  // Seating, readiness, start and end of a hand.
  void createGame();
  void createAutoGame();
  void onJoinComplete();
  void onSyncJoinSuccess();
  void onSeated();
  void onReadyCountDown(float seconds);
  void onReadyCountDownEnd();
  void stopReadyCountDown();
  void onReady();
  void onReadyComplete(const engine::Value& answer);
  void onChangeTable();
  void onGameStart();
  void configRules();
  void onGameOver();
  void onMidGameOver();
  void onUserInfoUpdate(uint64_t userId);
  void onTakeOver();
  void onCancelTakeOver();
  void onUpdateTakeOver();
  void onCardFirstPlay(const QVCARDFSTPLAY& claim);
  void onGuideAlly(const QVGUIDEALLY& guide);
  void onConnectBroken();
  void onConnectBad();

  // Leaving, kicks, rejoining and errors.
  void onExitGame();
  void onExitGameTipCheck();
  void onGameExitTip();
  void onReadyExit();
  void onEscape();
  void getEscapeCostConfig();
  void onEscapeComplete(const engine::Value& answer);
  void onLeaveComplete(const engine::Value& answer);
  void onBeKicked(const engine::Value& kick);
  void onBeKickedByUser(const engine::Value& answer);
  void onBeKickedFailure(const engine::Value& failure);
  void onPrepayLeaveCfg(int needed);
  void onPrepayLeave(int code);
  bool isDissolve();
  void onDissolve();
  void onPrivyError(const engine::Value& error);
  void onPrivyCardResultClose();
  void OnExitWatchGame();
  void onCheckInGame();
  void rejoinGame();
  void onRejoinComplete(const engine::Value& answer);
  void onMobileFeeClose();
  void sendLeave();
  bool isMatching();
  bool hasFinishedAHand() const;
  void onError(const std::string& text);
  void onError(const std::string& operation, int msgId, int result, bool destroy);
  void onBackHome();
  void onExitGameWithErr();
  void OnCloseGame();
  void backHome();
  void clearRoles(int from);

  void destroyGame();
  void reset();

  static constexpr int ReadyIntent = 2;
  static constexpr int ChangeLeave = 3;
  static constexpr int CountdownLeave = 4;

  int readyIntent_ = 0;
  int changeLeave_ = 0;
  int countdownLeave_ = 0;
  int countdownLeaveKept_ = 0;
  bool joined_ = false;
  bool leaving_ = false;
  bool gameClosed_ = false;
  int rejoinTries_ = 0;
  bool rejoining_ = false;
  bool broken_ = true;
};

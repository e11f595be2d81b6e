#pragma once

#include <span>
#include <string>

#include "controllers/BaseController.h"

struct PrivyCreateResult;
struct QVPRIVYGAME;
struct QVPRIVYROOMQUERY;
struct QVPROPCOSTINFO;

// Private tables (好友桌): the configurations that the creation dialogs offer, creating money, card and duel tables,
// joining or watching one by its number, its details before joining, and entering it on the game connection. The game
// server's answers to entering, sitting down, standing up and changing seats become table events, error notices and
// switches of the menu's stand-up option.
class PrivyController : public BaseController {
 public:
  PrivyController();

 private:
  // Configurations
  void onPrivyMoneyCommonConfig();
  void onPrivyCardCommonConfig();
  void onPrivyRuleConfig(const engine::Value& play);
  void onPrivyDuel(int action);
  void onPrivyDuelConfig();

  // Creating a table
  void onPrivyMoneyCreate(const QVPRIVYGAME& game);
  void onPrivyCardCreate(const QVPRIVYGAME& game);
  void onPrivyDuelCreate();
  // Writes a new table into the models and enters it. Money and duel tables give the player's beans after the cost;
  // money and card tables are remembered as the last ones created.
  static void onCreated(const PrivyCreateResult& result, const int64_t* beans, bool remembered);

  // Joining, watching and the table's details
  void onPrivyJoinTable(const engine::Value& table);
  void onPrivyWatchGame(const engine::Value& table);
  void onGetPrivyRoom(const QVPRIVYROOMQUERY& query);
  // Asks for the details of the current table again, which lead a watcher to it.
  static void doWatchGame();

  // Seats
  void onPrivySitDown(int seat);
  void onPrivyStandUp();

  // The game connection's answers
  static void onPrivyJoinGame();
  static void onPrivyWatchJoinGame();
  void onPrivyJoinGameResult(int result);
  void onPrivyJoinViewerGameResult(int result);
  void onPrivyStandUpResult(int result);
  void onPrivySitDownResult(int result);
  void onPrivyExchangeSeatResult(int result);
  static void onJoinedTable();

  static void onPropCost(std::span<const QVPROPCOSTINFO> props);
  // Reports a refused socket request to the table's controllers: whether to show it, and whether to leave the table.
  static void error(int msgid, int resultid, bool show, bool destory);

  bool inPrivyRoom_ = false;
};

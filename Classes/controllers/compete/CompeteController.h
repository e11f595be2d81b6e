#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// Serves the competition hall: its configuration and the player's records from the web, applying for, leaving and
// quitting a competition over the game connection, and the notices of the competition channel for the views. What
// it learns goes into the competition model.
class CompeteController : public BaseController {
 public:
  CompeteController();

  // What the competition views ask of "EVT_COMPETE_OPTION".
  enum Option { OpenHall = 1, Apply = 2, Leave = 3, Quit = 4, Records = 5, RefreshConfig = 6, LeaveWaiting = 7 };

 private:
  void onBegin(int option);
  void doGetCompeteConfig(int option);
  void onGetCompeteConfigComplete(const CompeteConfigResult& result, int option);
  void doGetCompeteRecord();
  void onGetCompeteRecordComplete(const CompeteRecordResult& result);
  static void onFailed(const WebResult& result);
  static void onCompeteSchedule();
  static void onMyBeKicked(int reason);
  static void onLocalCompeteGame();
};

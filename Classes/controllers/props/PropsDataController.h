#pragma once

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// Keeps the player's prop package in step with the server: fetching it and the props' configurations, using props
// (an expression thrown at another player goes over the table, the clearing cards and time-card pauses over the web),
// and the question asked before a clearing card is used. The package lives in the props model.
class PropsDataController : public BaseController {
 public:
  PropsDataController();

  enum PropId { ScoreClear = 1007, EscapeClear = 1008, RecordClear = 1011 };

 private:
  void doGetPropsDataInfo(bool immediate);
  void doGetPropCostConfig(bool immediate);
  void doGetPropConfig(int propId);
  static void onGetPropConfigComplete(const PropConfigResult& result, int propId);
  void doUseProp(int propId);
  void doEscapeClear();
  void doScoreClear();
  void doRecordClear();
  void doPausePropTime(int propId);
};

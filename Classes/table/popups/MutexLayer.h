#pragma once

#include "records/DisplayedInfo.h"
#include "records/GameDialog.h"
#include "ui/View.h"

// Hosts the pop-ups of a table, and closes the open one before it opens the next.
class MutexLayer : public Layer, public EventWrapper {
 public:
  static MutexLayer* create() { return make<MutexLayer>(); }

  void onEnter() override;
  void onExit() override;

 private:
  void closePopUp() { removeAllChildren(); }
  void onShowDialog(Event* event);
  void onShowUserInfo(const QVDETAILINFO& player);
  void onShowOnlookerInfo(const QVDETAILINFO& onlooker);
  void onShowReport(Event* event);
  void onPrompt(Event* event);

  bool inGame_ = false;      // A hand has started since the player last readied or changed table.
  bool hasStarted_ = false;  // A hand has started at this table.
};

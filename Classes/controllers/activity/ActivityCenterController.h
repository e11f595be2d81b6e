#pragma once

#include <optional>
#include <string>

#include "controllers/BaseController.h"

// The activity centre: its list, the hall's activity entries and the activity to pop up, and the link that an
// activity's alias stands for.
class ActivityCenterController : public BaseController {
 public:
  ActivityCenterController();

 private:
  void doGetActivityInfo(std::optional<int> isPopUp);
  void doLinkAlias(const std::string& alias);
};

// The list of our other games, and the secret tasks.
class MoreGameController : public BaseController {
 public:
  MoreGameController();

 private:
  // 0 asks quietly: the hall's buttons are refreshed, no list is shown.
  void doGetMoreGameInfo(int visible);
  void doGetSecretTasks(int deferred);
};

#pragma once

#include <cstdint>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// What an administrator does to another player from his card (mute him, freeze his account, penalise his avatar or
// his nick), and what the player is told when an account, his own or another's, has been muted or frozen.
class ManagerController : public BaseController {
 public:
  ManagerController();

 private:
  // The four requests share one reply.
  WebCallback<ViolationsResult> violationRequest();

  static void onProhibitChat(int result);
  static void onFrozen(int result);
  static void onProhibitChatNotify(uint64_t userId);
  static void onFrozenNotify(uint64_t userId);
};

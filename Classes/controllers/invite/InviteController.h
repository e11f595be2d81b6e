#pragma once

#include <cstdint>
#include <string>

#include "controllers/BaseController.h"

// Invitations: the friends invited and the red packets they earned, this device's status, and the reward for a
// friend's invitation code.
class InviteController : public BaseController {
 public:
  InviteController();

 private:
  void doGetInviteInfo();
  void doGetInviteReward();
  void doGetInviteStatus();
  void doGetCodeReward(const std::string& code);
  void doGetBeInvitedReward(uint64_t code);
  void doGetCumulate();
};

// The activity for players who come back: its tasks, and the reward of one.
class ReturnActivityController : public BaseController {
 public:
  ReturnActivityController();

 private:
  // 0 asks quietly, as at login: the activity pops up only when the server says so.
  void doGetConfig(int visible);
  void doGetReward(const engine::Value& task);
};

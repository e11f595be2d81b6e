#pragma once

#include <cstdint>
#include <vector>

#include "controllers/BaseController.h"
#include "controllers/account/UserBatch.h"

// Keeps the profiles and game figures of the players on screen up to date, and fetches my own credit, nameplates, game
// record and address page.
class UserController : public BaseController {
 public:
  UserController();

 private:
  enum class CreditPage { Config = 1, Record = 2 };

  void queueUser(const char* why, uint64_t userId);
  void doGetUserInfo(const std::vector<uint64_t>& userIds);
  void doGetGameInfo(const std::vector<uint64_t>& userIds);

  void doGetCredit(CreditPage page);
  void doGetNameplateInfo(bool visible);
  void doGetGameRecord();
  void doGetAddressCfg(bool visible);

  UserBatch profiles_;
  UserBatch figures_;
};

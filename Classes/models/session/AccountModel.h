#pragma once

#include <string>

#include "models/Model.h"

// What the account-safety flow (binding a phone or a mail box, naming the account, changing the password) carries from
// one step to the next. Its tokens live in memory only.
class AccountModel : public Model {
 public:
  AccountModel() : Model("AccountModel") {}

  enum SafetyType { RunsDirectly = 1, NeedsCode = 2 };
  enum VerifyType { ByPhone = 1, ByMail = 2 };

  void reset() override { state_ = {}; }

  // The operation that runs once the safety check has passed.
  int getSafetyAction() const { return state_.safetyAction; }
  void setSafetyAction(int safetyAction) { state_.safetyAction = safetyAction; }
  int getSafetyType() const { return state_.safetyType; }
  void setSafetyType(int safetyType) { state_.safetyType = safetyType; }
  int getVerifyType() const { return state_.verifyType; }
  void setVerifyType(int verifyType) { state_.verifyType = verifyType; }
  std::string getVerifyToken() const { return state_.verifyToken; }
  void setVerifyToken(const std::string& verifyToken) { state_.verifyToken = verifyToken; }
  std::string getSafetyToken() const { return state_.safetyToken; }
  void setSafetyToken(const std::string& safetyToken) { state_.safetyToken = safetyToken; }

 private:
  struct State {
    int safetyAction = 0;
    int safetyType = 0;
    int verifyType = 0;
    std::string verifyToken;
    std::string safetyToken;
  } state_;
};

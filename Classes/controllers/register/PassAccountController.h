#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// A pass account made in three steps: a code is sent to a mobile number, the number, password and code are checked,
// and the account is committed with the player's legal name and identity number. It then logs in at once.
//
// The number and password are kept from the check to the commit's reply, in memory only.
class PassAccountController : public BaseController {
 protected:
  enum Flow { Registration = 1, GuestUpgrade = 2 };  // Also tells the identity dialog which flow it confirms.

  PassAccountController(std::string name, Flow flow);

 private:
  void doVerifyCode(const std::string& telnum);
  void doValidate(const engine::Value& form);
  void doCommit(const engine::Value& form);
  void onValidated(const RegisterValidateResult& result);
  void onCommit();

  Flow flow_;
  std::string account_;
  std::string password_;
};

class RegisterController : public PassAccountController {
 public:
  RegisterController() : PassAccountController("RegisterController", Registration) {}
};

// A guest who keeps his progress under a pass account.
class GuestUpgradeController : public PassAccountController {
 public:
  GuestUpgradeController() : PassAccountController("GuestUpgradeController", GuestUpgrade) {}
};

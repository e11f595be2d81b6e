#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

struct QVEMAILBOX;
struct QVMOBILE;
struct QVVERIFYSELECTION;

// Guards the changes that matter to an account's safety (its phone, its mail box, its name, its password). The server
// says whether the player must first prove who he is, by a code sent to his phone or mail box; then the view of the
// change opens, or the controller makes the change itself. The tokens of each step are kept in the account model.
class AccountController : public BaseController {
 public:
  AccountController();

  // The actions, as the views ask for them and the server answers.
  enum Action { BindMobile = 1, ModifyMobile, SetupRefId, UnbindEmailBox, ModifyPassword, ModifyUserName };

 private:
  void doPrecheck(int action);
  void onPrechecked(const AccountPrecheckResult& result);
  void chooseVerification(int action);
  void startVerification(int action, int verifyType, const std::string& target);
  void runAction(int action);
  void showPasswordChange(int verifyType);

  void doVerifyCode();
  // By the code that the phone (verify type 1) or the mail box (2) was sent.
  void doVerify(int verifyType, const std::string& code);
  void doModifyPassword(int verifyType, const std::string& password);
  void onPasswordModified(int verifyType);
  void doSetupRefId(const std::string& refId);

  int pendingAction_ = 0;
  std::string newPassword_;  // Only until the change's reply.
};

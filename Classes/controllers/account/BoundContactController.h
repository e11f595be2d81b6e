#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// A phone or a mail box bound to the account: binding it, and recovering a forgotten password through it. Binding
// carries the safety token that the account safety check left; recovery is a check of the code sent, which the
// server answers with the account and a one-time authorisation, then the reset with the new password.
//
// The dialogs show the spinner themselves, from the begin events, and each outcome as a text on the failure event.
class BoundContactController : public BaseController {
 protected:
  struct Events {
    const char* begin;
    const char* failed;
    const char* finish;
  };

  BoundContactController(std::string name, const Events& events);

  // Tells the dialog.
  void show(const std::string& text) const { dispatchEvent(events_.failed, text); }
  void begin() const { dispatchEvent(events_.begin); }

  // For a code: a failure stops the dialog's countdown.
  WebRequest codeRequest(const char* logText);
  // For the rest: a common error shows an empty text.
  WebRequest answerRequest(const char* logText);

  // Recovery forgets the reset that ran before. A reset after a failed check sends authorisation 0.
  void startRecovery();
  void onRecovered(int authcode);
  int authCode() const { return authCode_; }
  void keepReset(const std::string& account, const std::string& password);
  // The new password goes to the remembered account of that name and, when it is the current one, to the login.
  void onReset();

 private:
  Events events_;
  int authCode_ = 0;
  std::string account_;
  std::string password_;
};

class MobileController : public BoundContactController {
 public:
  MobileController();

 private:
  void doBindVerifyCode(const std::string& telnum);
  void doBind(const std::string& telnum, const std::string& verifycode);
  void onBound(const MobileBindValidateResult& result);
  void doFindPWDVerifyCode(const std::string& telnum);
  void doFindPWD(const std::string& telnum, const std::string& verifycode);
  void doResetPWD(const std::string& account, const std::string& telnum, const std::string& password);
};

class EmailBoxController : public BoundContactController {
 public:
  EmailBoxController();

 private:
  void doBindVerifyCode(const std::string& email);
  void doBind(const std::string& email, const std::string& verifycode);
  void doUnbind();
  void doFindPWDVerifyCode(const std::string& email);
  void doFindPWD(const std::string& email, const std::string& verifycode);
  void doResetPWD(const std::string& account, const std::string& email, const std::string& password);
};

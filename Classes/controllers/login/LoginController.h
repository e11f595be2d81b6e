#pragma once

#include <functional>
#include <string>

#include "controllers/BaseController.h"
#include "controllers/login/LoginAttempt.h"

// Runs the login from the choice of a route to the requests that fill the hall:
//
//   web login -> pause for identity or experience time -> promotion report -> game figures -> rooms -> socket login
class LoginController : public BaseController {
 public:
  LoginController();

 private:
  using Send = std::function<void(WebCallback<LoginResult>)>;

  void doAutoLogin();
  void repeatRecordedLogin();
  void doRecordedCommonLogin();
  void onCommonLogin(const engine::Value& form);
  void onGuestLogin();

  void doCommonLogin(const std::string& account, const std::string& password);
  void doGuestLogin();
  void doWeChatLogin(const engine::Value& answer);
  void doWeChatVerifyLogin(const std::string& token);
  void doAppleLogin(const engine::Value& answer);
  void doVerifyTokenLogin(const QVVERIFYTOKENINFO& stored);
  void doCustomizedLogin(const engine::Value& answer);
  void startLogin(const LoginAttempt& attempt, const Send& send);
  void onLoginComplete(const LoginAttempt& attempt, const LoginResult& result);

  void onResumeLogin();
  void onContinueLogin();
  void doGetGameInfo();
  void doGetRoomInfo();
  WebRequest chainRequest(const char* completionLog);
  void onLoginFinish();
  void requestAfterLogin();

  void doCheckLogin();
  void onCheckLoginComplete(const WebResult& result);

  bool loginInProgress_ = false;
  bool isSigned_ = false;
};

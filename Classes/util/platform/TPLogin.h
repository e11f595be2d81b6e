#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "util/EventWrapper.h"

// Logs in through an outside account: starts its SDK, and sends the SDK's answer as an event for the login controller.
// A login that the SDK does not complete sends nothing. The answers are credentials and are never logged.
class TPLogin : public engine::Ref, public EventWrapper {
 public:
  // The login types that come here.
  static constexpr int WeChat = 2;
  static constexpr int Apple = 3;
  static constexpr int Customized = 4;

  static TPLogin* getInstance();

  // An empty `event` stands for the type's own.
  void login(int type, const std::string& event = "");

  void verifyWeChatLogin(const std::string& openid, const std::string& accesstoken, const std::string& refreshtoken);
  void verifyAppleLogin(const std::string& user, const std::string& authorizationcode,
                        const std::string& identitytoken);
  void verifyCustomizedLogin(const engine::ValueMap& answer);

 private:
  void setEventOnComplete(int type, const std::string& event);
  void dispatchEventOnComplete(const engine::ValueMap& answer);

  std::string eventOnComplete_;
};

// Knows which SDK serves a login type on Android.
class TPLoginPlatformAndroid : public engine::Ref, public EventWrapper {
 public:
  static TPLoginPlatformAndroid* getInstance();

  void login(int type);

 private:
  void doLoginWithWeChat();
  void doLoginWithCustomized();
};

#pragma once

#include <string>

// The payload of "EVT_COMMON_ERROR".
struct QVCOMMONERROR {
  enum Code {
    kNetworkFailure = -10,
    kNotLoggedIn = -11,
    kAccountFrozen = -100,
    kConnectionLost = -101,
    kServerUnreachable = -102,
    kDeviceFrozen = -105,
    kMobileBlacklisted = -107,
    kEmailBlacklisted = -108,
    kSwitchAccount = -111,
    kCreditLow = -114,
  };
  static constexpr const char* kAccountFrozenText =
      "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录，如有疑问请联系客服。";

  int code = 0;
  std::string reason;
  std::string contacturl;  // A link to customer service, if any.
};

// Why an account was frozen: the payload of "EVT_FROZEN_ERROR".
struct QVFREZENERROR {
  std::string content;
  std::string userid;
  std::string violation;
  std::string description;
  std::string contacturl;
  std::string contacttitle;
};

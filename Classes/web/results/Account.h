#pragma once

#include <string>

#include "web/WebResult.h"

struct AccountPrecheckResult : WebResult {
  std::string safetytoken;  // Authorises the action at once; empty when it needs a verification first.
  std::string verifytoken;
  int safetytype = 0;  // Which verification it needs.
  int action = 0;
};

struct AccountVerifyCodeResult : WebResult {
  std::string verifycode;
};

struct AccountVerifyResult : WebResult {
  std::string safetytoken;
};

struct EmailBoxVerifyCodeResult : WebResult {
  std::string email;
};

struct EmailBoxBindValidateResult : WebResult {
  std::string email;
  int time = 0;
};

struct EmailBoxFindPWDResult : WebResult {
  std::string user;
  int authcode = 0;  // Authorises the reset.
  std::string email;
};

struct MobileVerifyCodeResult : WebResult {
  std::string telnum;
};

struct MobileBindValidateResult : WebResult {
  std::string mobile;
  int time = 0;
};

struct MobileFindPWDResult : WebResult {
  std::string user;
  int authcode = 0;  // Authorises the reset.
  std::string telnum;
};

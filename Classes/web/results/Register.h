#pragma once

#include <string>

#include "records/User.h"
#include "web/WebResult.h"

struct RegisterValidateResult : WebResult {
  std::string authcode;  // Authorises the commit.
  std::string mobile;
};

struct GuestUpgradeValidateResult : RegisterValidateResult {};

struct RealNameInfoResult : WebResult, QVREALNAME {};
struct RealNameAuthResult : RealNameInfoResult {};

// The playing time left to somebody who has not verified his identity. Empty unless the code is 0.
struct ExperienceInfoResult : WebResult {
  int status = 0;
  int lefttime = 0;
};

struct ExperienceReportResult : ExperienceInfoResult {};

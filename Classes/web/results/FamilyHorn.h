#pragma once

#include "records/Family.h"
#include "web/WebResult.h"

// All four are empty unless the code is 0.

struct FamilyHornCfgResult : WebResult, FAMILYHORN_CFG {
  int needhornnum = 0;  // The horns that sending costs.
};

struct FamilyHornSaveResult : WebResult {
  int savetimeleft = 0;
};

struct FamilyHornSendResult : WebResult {
  int sendtimeleft = 0;
  int needhornnum = 0;
};

struct FamilyHornInfoResult : WebResult, FAMILYHORN_INFO {};

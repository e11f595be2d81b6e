/*
 * Holds the replies for membership: its state, settings, awards and try-out.
 */
#pragma once

#include <vector>

#include "records/Member.h"
#include "web/WebResult.h"

struct MemberInfoResult : WebResult {
  QVMEMBERINFO member;
};

/* Has the same content as MemberInfoResult but is a separate type, so neither converts to the
   other. */
struct MemberExperienceResult : WebResult {
  QVMEMBERINFO member;
};

struct MemberConfigResult : WebResult, QVMEMBERCONFIGINFO {};

struct MemberAwardResult : WebResult {
  std::vector<QVPROPCOSTINFO> props;
};

struct MemberTryOutResult : WebResult, QVTRYOUTVIPINFO {};

struct MemberTryOutRewardResult : WebResult {
  std::vector<QVPROPNUM> presentlist;
};

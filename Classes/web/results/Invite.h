/*
 * Holds the replies for invitations and for the return activity: their state, settings and
 * rewards.
 */
#pragma once

#include <vector>

#include "records/Invite.h"
#include "records/ReturnActivity.h"
#include "web/WebResult.h"

struct InviteInfoResult : WebResult {
  int num = 0;
  int status = 0;
  std::vector<QVINVITEITEM> items;
};

struct InviteRewardResult : WebResult {
  int money = 0;
};

/* Adds nothing to InviteRewardResult; being a distinct type keeps the two callbacks apart. */
struct BeInvitedRewardResult : InviteRewardResult {};

struct InviteCumulateResult : WebResult, QVINVITECUMULATEINFO {};

struct InviteStatusResult : WebResult {
  int status = 0;
};

struct ReturnActivityCfgResult : WebResult, QVRETURNCONFIG {};

struct ReturnActivityRewardResult : WebResult {
  std::vector<QVPROPITEMNUM> items;
};

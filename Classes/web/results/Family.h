#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Family.h"
#include "web/WebResult.h"

// All but the first four fields are empty unless the code is 0.
struct FamilyInfoResult : WebResult, QVFAMILYCONFIG {
  int total = 0;
  bool hasfamily = false;
  std::string familyexplainurl;
  std::string joinfamilyurl;
  QVFAMILYINFO myfamily;
  std::vector<QVFAMILYINFO> inviteinfo;  // The families that have invited the player.
  FamilyStanding memberinfo;
};

struct FamilyListInfoResult : WebResult, QVFAMILYLIST {};

struct FamilyMemberListResult : WebResult {
  std::string time;  // The server's.
  std::vector<QVFAMILYMEMBER> members;
};

struct FamilyLogResult : WebResult {
  std::vector<QVFAMILYLOG> records;
};

// The family after a change. Empty, with what the derived results add, unless the code is 0.
struct FamilyChangeResult : WebResult {
  QVFAMILYINFO myfamily;
};

struct FamilyJoinResult : FamilyChangeResult {};
struct FamilyInviteResult : FamilyChangeResult {};

struct FamilyCreateResult : FamilyChangeResult {
  int coins = 0;
  int total = 0;
  FamilyStanding memberinfo;
  std::string sensitive;  // Comes with a refusal too.
};

struct FamilyBuyInviteResult : FamilyChangeResult {
  int64_t coins = 0;
};

struct FamilyModifyInfoResult : FamilyChangeResult {
  int64_t balance = 0;
};

// A change of owner or a dissolution, started or taken back.
struct FamilyPendingResult : WebResult {
  int status = 0;
  int64_t timeleft = 0;
};

struct FamilyUntransferResult : FamilyPendingResult {};
struct FamilyDissolveResult : FamilyPendingResult {};
struct FamilyUndissolveResult : FamilyPendingResult {};

struct FamilyTransferResult : FamilyPendingResult {
  uint64_t nextownerid = 0;
  std::string nextownernick;
};

struct FamilyScaleUpResult : WebResult {
  int maxcnt = 0;
  int coins = 0;
  int invite = 0;
};

struct FamilyNoticeResult : WebResult {
  std::string notice;
};

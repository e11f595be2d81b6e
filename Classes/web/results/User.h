/*
 * Results of web calls about players, their credit, their profile changes and penalties, each
 * built on WebResult. Where one record is the whole answer, as with QVCREDITRECORD, it is a base
 * and its fields are read straight from the result; lists and the player's card hold their records
 * as members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Family.h"
#include "records/Member.h"
#include "records/User.h"
#include "web/WebResult.h"

struct GetUserInfoResult : WebResult {
  std::vector<QVUSERINFO> users;
};

struct GetGameInfoResult : WebResult {
  // Named as in GetUserInfoResult, but of another record type, so code for one list does not fit
  // the other.
  std::vector<QVGAMEINFO> users;
};

// A player's whole card. Empty unless the code is 0.
struct GetPlayerInfoResult : WebResult, FamilyStanding {
  QVUSERINFO userinfo;
  QVGAMEINFO gameinfo;
  QVMEMBERINFO vipinfo;
  QVFAMILYINFO myfamily;
};

struct GetCreditConfigResult : WebResult {
  int creditlevel = 0;
  int creditscore = 0;
  int changescore = 0;
  int creditcolor = 0;
  std::string lastupdatetime;
  std::string creditdesc;
  std::vector<int> creditrange;
  std::string crediturl;
};

struct GetCreditRecordResult : WebResult, QVCREDITRECORD {};

struct GetNameplateInfoResult : WebResult {
  std::vector<QVPERSONALNAMEPLATE> items;
};

struct ModifyFaceResult : WebResult {
  std::string avatarurl;
  std::string avatar;
};

struct ModifyNickResult : WebResult {
  std::string nick;
  std::string sensitive;
  int cost = 0;
  int64_t balance = 0;  // The player's coins after the charge.
  int time = 0;
};

struct ModifyGenderResult : WebResult {
  int gender = 0;
};

struct GetAddressResult : WebResult {
  std::string url;
};

// A manager's penalty.
struct ViolationsResult : WebResult {
  uint64_t userid = 0;
  std::string message;
};

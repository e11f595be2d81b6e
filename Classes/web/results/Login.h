#pragma once

#include <string>

#include "records/Family.h"
#include "records/Member.h"
#include "records/Room.h"
#include "records/User.h"
#include "web/WebResult.h"

// The answer to each of the seven logins.
struct LoginResult : WebResult, FamilyStanding {
  std::string session_key;  // For the game server.
  bool isplay = false;
  int roomtype = 0;
  bool issigned = false;  // Today's sign-in is done.
  int userinfotime = 0;
  int mobiletime = 0;
  int emailboxtime = 0;
  int authlevel = 0;
  QVUSERINFO userinfo;
  PKCONNINFO connsvrd;
  QVMEMBERINFO vipinfo;
  QVFAMILYINFO myfamily;
  QVREALNAME realnameinfo;
  int beinvitedmoney = 0;
  std::string verifytoken;    // For the next doVerifyTokenLogin.
  std::string wxverifytoken;  // For the next doWeChatVerifyLogin.
  int userinfocost = 0;
  int realnamelevel = 0;
  int experiencestatus = 0;
  int experiencelefttime = 0;
};

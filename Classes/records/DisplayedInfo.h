#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Unset.h"
#include "records/User.h"

// A user as seats, pop-ups and result screens show him: his game figures (`id` is the user id, `money` his beans), the
// public part of his profile, and what follows from them.
struct QVDISPLAYEDINFO : QVGAMEINFO {
  std::string nick;  // The user id in decimal for a user without a nick.
  uint64_t coin = 0;
  int face = 0;
  std::string avatarurl;
  std::string avatar;
  int gender = 0;
  int winrate = 0;  // In whole percent.
  int escaperate = 0;
  int degreelevel = 0;
  std::string degreename;
  int degreespan = 0;  // Points between this degree and the next.
  int degreeleft = 0;  // Points still missing to the next degree.
};

// The badges that a user wears at the table.
struct QVUSERSHOWINFO {
  uint64_t userid = 0;
  int nameplate = 0;
  int nickstyle = 0;
  int viplevel = 0;
  int viptype = 0;
  int yearflag = 0;
  int rankweight = 0;
  int familyid = 0;
  std::string familyshort;
  std::string familyname;
  int familylevel = 0;
  int badgetype = 0;
  int authority = 0;  // In his family: 1 its owner, 2 an administrator.
  int owner = 0;      // 1 for the owner of the private table.
  std::vector<QVPERSONALNAMEPLATE> nameplates;
};

// What a player's pop-up shows: the payload of "SHOW_GAME_USERINFO", "SHOW_ONLOOKER_USERINFO" and "SHOW_PLAYER_INFO".
struct QVDETAILINFO {
  QVDISPLAYEDINFO displayed;
  QVUSERSHOWINFO show;
  int seat = Unset;
};

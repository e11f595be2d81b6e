#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/User.h"

struct RANKUSERINFO {
  int rank = 0;
  int face = 0;
  std::string avatarurl;
  std::string avatar;
  std::string nick;
  int64_t score = 0;
  uint64_t userid = 0;
  int nickstyle = 0;
  int viplevel = 0;
  int viptype = 0;
  int yearflag = 0;
  int scorech = 0;     // The change of his score.
  int rankch = 0;      // The change of his rank.
  std::string short_;  // His family's badge text.
  int familylevel = 0;
  int badgetype = 0;
  int authority = 0;
  bool privacy = false;
  std::vector<QVPERSONALNAMEPLATE> nameplates;
};

// One player of a rank list, as the rows and the list's own row show him.
struct RankInfo {
  uint64_t userid = 0;
  std::string nick;
  int face = 0;
  std::string avatarurl;
  std::string avatar;
  int64_t score = 0;
  int rank = 0;  // From 1; 0 or less when not in the list.
  int nickstyle = 0;
  int viplevel = 0;
  int viptype = 0;
  int yearflag = 0;
  int scorech = 0;
  int rankch = 0;
  std::string familyShort;
  int familylevel = 0;
  int badgetype = 0;
  int authority = 0;
  std::string display;
  bool privacy = false;
  std::vector<QVPERSONALNAMEPLATE> nameplates;

  // Named by his number when he has no nickname.
  static RankInfo from(const RANKUSERINFO& entry) {
    return {.userid = entry.userid,
            .nick = entry.nick.empty() ? std::to_string(entry.userid) : entry.nick,
            .face = entry.face,
            .avatarurl = entry.avatarurl,
            .avatar = entry.avatar,
            .score = entry.score,
            .rank = entry.rank,
            .nickstyle = entry.nickstyle,
            .viplevel = entry.viplevel,
            .viptype = entry.viptype,
            .yearflag = entry.yearflag,
            .scorech = entry.scorech,
            .rankch = entry.rankch,
            .familyShort = entry.short_,
            .familylevel = entry.familylevel,
            .badgetype = entry.badgetype,
            .authority = entry.authority,
            .privacy = entry.privacy,
            .nameplates = entry.nameplates};
  }
};

// The player's own standing in a rank list.
struct RANKINFORESULT {
  int freshtime = 0;
  int64_t score = 0;
  int rank = 0;
  // In the hall's lists.
  int scorech = 0;
  int rankch = 0;
  std::string display;
  bool privacy = false;
  // In the list of the phone-credit match.
  int scoregrep = 0;
  int fee = 0;
  int games = 0;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/Prop.h"

// A player's membership.
struct QVMEMBERINFO {
  int viplevel = 0;
  int vippoint = 0;
  int viptype = 0;  // 0 none or lapsed, 1 a year, 2 and 3 the shorter ones.
  int yearflag = 0;
  std::string vipendtime;  // "%Y-%m-%d"
  std::string yearvipendtime;
  std::string displaylimityear;
  bool islimit = false;
  int pausetime = 0;
};

struct QVPRIVILEGEINFO {
  int privilegeid = 0;
  int64_t money = 0;
  int times = 0;
  int per = 0;
  int discount = 0;
};

struct QVMEMBERGIFTBAG {
  int64_t money = 0;
  std::vector<tagQVPROPINFO> props;
};

// The table of member levels, and what the player may claim today.
struct QVMEMBERCONFIGINFO {
  int datepoint = 0;  // Gained each day by a month member.
  int yearpoint = 0;  // Gained each day by a year member.
  int lesspoint = 0;  // Lost each day by a lapsed member.
  bool haveaward = false;
  bool isindays = false;  // Today is a member day.
  bool isfirstbuy = false;
  bool isweekexper = false;
  bool isdiscday = false;
  int maxvipshowlevel = 0;
  std::vector<int> vippoint;                               // The points needed for levels 1, 2, 3 …
  std::map<int, std::vector<QVPRIVILEGEINFO>> privileges;  // By level.
  std::map<int, QVMEMBERGIFTBAG> giftbags;                 // By level.
};

struct QVTRYOUTREWARD {
  std::string text;
  int num = 0;
};

// What a try-out member has stored up, to be collected on becoming a full member.
struct QVTRYOUTVIPINFO {
  bool hasreward = false;
  int totalmoney = 0;
  std::string validenddate;
  std::vector<QVTRYOUTREWARD> moneylist;
  std::vector<QVTRYOUTREWARD> proplist;
};

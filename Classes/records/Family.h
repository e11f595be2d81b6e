#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Prop.h"
#include "records/User.h"

// A player's own standing in his family.
struct FamilyStanding {
  int familycopper = 0;
  int authority = 0;  // 1 owner, 2 administrator, 3 member.
};

struct QVFAMILYINFO {
  int id = 0;
  std::string name;
  std::string short_;  // The text on its badge.
  int status = 0;      // 0 normal, 1 dissolving, 3 changing its owner.
  int invite = 0;      // Invitations left.
  int membercnt = 0;
  int maxcnt = 0;
  int vipcnt = 0;
  int familypoint = 0;
  int familylevel = 0;
  int badgetype = 0;
  uint64_t owner = 0;
  QVUSERINFO ownerinfo;
  QVCOMMONVIPINFO ownervip;
  std::string createtime;
  std::string notice;
  int64_t timeleft = 0;  // Seconds until a pending dissolution or change of owner.
  int rank = 0;
  int currpointchg = 0;  // This week's change of `familypoint`.
  int lastpointchg = 0;  // Last week's.
  int namecostcoin = 0;
  int namenextprice = 0;
  uint64_t nextownerid = 0;
  std::string nextownernick;
};

struct QVFAMILYMEMBER {
  QVCOMMONVIPINFO vip;
  int rank = 0;  // His place in the list as received, from 1; the model fills it.
  int face = 0;
  std::string avatarurl;
  std::string avatar;
  int score = 0;
  int charm = 0;
  uint64_t win = 0;
  uint64_t game = 0;
  uint64_t money = 0;
  uint64_t charge = 0;
  std::string logintime;
  int loginclass = 0;  // How recent the login is; the model fills it.
  int userpoint = 0;   // His contribution in all.
  int authority = 0;
  bool userlimit = false;
  int currpointchg = 0;  // His contribution this week.
  int lastpointchg = 0;  // Last week's.
  std::vector<QVPERSONALNAMEPLATE> nameplates;
};

struct QVFAMILYLOG {
  int type = 0;
  std::string createtime;
  std::string content1;
  std::string content2;
  std::string valuecontent;
  uint64_t userid = 0;
  std::string name;
  uint64_t managerid = 0;
  std::string manageridname;
};

struct QVFAMILYRANKINFO {
  int rank = 0;
  QVFAMILYINFO family;
};

// One page of the list of families.
struct QVFAMILYLIST {
  int page = 0;
  int maxpage = 0;
  std::vector<QVFAMILYRANKINFO> families;
};

// One size that a family can grow to, and its price.
struct QVFAMILYSCALE {
  int level = 0;
  int cnt = 0;
  int coins = 0;
};

// What founding a family, inviting and growing cost.
struct QVFAMILYCONFIG {
  int createcnt = 0;
  int createcoins = 0;
  int invitecoins = 0;
  std::vector<QVFAMILYSCALE> scale;
};

struct QVFAMILYSHOPITEM {
  int iconid = 0;
  int leftnum = 0;
  int price = 0;
  int minfamilylevel = 0;
  std::string productdesc;
  std::string productid;
  std::string productname;
};

// The family copper given for one of a prop.
struct QVFAMILYEXCHANGE {
  int propid = 0;
  int familycopper = 0;
};

struct QVSTEPREWARD {
  int welfarepoint = 0;
  std::vector<QVPROPNUM> rewardlist;
};

// The welfare of one week.
struct QVFAMILYWELFARE {
  // A mystery box for every so many points beyond the highest step.
  struct ExtraReward {
    int stepwelfarepoint = 0;
    std::string extradesc;
    std::vector<QVPROPNUM> rewardlist;
  };

  // The weekly contribution that a member needs to claim, and the range in which the owner may set it.
  struct Condition {
    int rewarduserpoint = 0;
    int minuserpoint = 0;
    int maxuserpoint = 0;
    std::string desc;
  };

  int type = 0;  // 1 this week, 2 last week.
  int welfarepoint = 0;
  int rewardstatus = 0;  // 0 not claimable, 1 claimable, 2 claimed.
  std::string url;
  std::vector<QVPROPNUM> totalrewardinfolist;
  std::vector<QVSTEPREWARD> steprewardlist;
  ExtraReward extrareward;
  Condition condition;
};

// A family's recruiting announcement.
struct FAMILYHORN_CFG {
  std::string content;
  std::string contact;
  std::string template_;  // Its fixed part.
  int sendtimeleft = 0;   // Seconds before it may be sent again.
  int savetimeleft = 0;   // Seconds before it may be saved again.
};

// The card of a family that is recruiting.
struct FAMILYHORN_INFO {
  std::string name;
  std::string short_;
  std::string rankdesc;
  int familylevel = 0;
  int membercnt = 0;
  int maxcnt = 0;
  int badgetype = 0;
};

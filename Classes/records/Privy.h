#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One choice of cost or stake for a private table.
struct QVPRIVYCOST {
  int game = 0;     // Games that a card table runs.
  int card = 0;     // Room cards that it costs.
  int btmoney = 0;  // Base stake of a money table.
  int minmoney = 0;
  int maxmoney = 0;
  int cost = 0;
};

// A play type offered for money tables, with the base stakes that it allows.
struct QVPRIVYBASE {
  int playtype = 0;
  bool jg = false;  // With tribute.
  std::vector<int> btmoneys;
};

// The values of `privytype`.
inline constexpr int kMoneyPrivyType = 1;
inline constexpr int kCardPrivyType = 2;
inline constexpr int kDuelPrivyType = 3;

// What the server allows for one kind of private table.
struct QVPRIVYCONF {
  int privytype = 0;
  std::vector<QVPRIVYCOST> costs;
  std::vector<QVPRIVYBASE> plays;
  std::vector<int> playtypes;
  std::vector<int> watchlist;  // The allowed numbers of watchers.
  std::vector<int> scoringmodellist;
  int createmoney = 0;
};

struct QVDUELCONFIG {
  int minmoney = 0;
  int cost = 0;
  int createmoney = 0;
  bool jg = false;
  int duelgame = 0;
  int privytype = 0;
  int playtype = 0;
  int64_t deductlimit = 0;
};

// One option of a rule.
struct QVRULEDESC {
  int id = 0;
  std::string name;
};

struct QVRULECONF {
  int ruleid = 0;
  std::string name;
  std::vector<QVRULEDESC> options;
  int defopt = 0;
  bool modify = false;  // The player may change it.
};

// The rules of one play type.
struct QVPLAYCONF {
  int privytype = 0;
  int playtype = 0;
  std::vector<QVRULECONF> rules;
};

// A rule's id and the id of its chosen option.
struct QVRULEDATA {
  int id = 0;
  int value = 0;

  bool operator==(const QVRULEDATA&) const = default;
};

// The settings of a private table to create.
struct QVPRIVYGAME {
  int privytype = 0;
  int playtype = 0;
  std::vector<QVRULEDATA> options;
  QVPRIVYCOST cost;
  int watchnum = 0;
  bool jg = false;
  int escape = 0;
  int scoringmodel = 0;
};

// The summary of a private room that is shown before joining.
struct PKROOMINFO {
  int roomid = 0;
  int roomtype = 0;
  int playtype = 0;
  std::string name;  // The owner's nickname.
  int cost = 0;
  int base_point = 0;
  int money_min = 0;
  int money_max = 0;
  int totalgames = 0;
  bool tribute = false;
  bool playtype2 = false;
};

// The payload of "EVT_GET_PRIVY_ROOMINFO".
struct QVPRIVYROOMQUERY {
  // The values of `jointype`: how the player arrived.
  enum JoinType { kKeypad, kHorn, kShare, kInnerLink };

  int privyid = 0;
  std::string password;
  int jointype = kKeypad;
  uint64_t fromuserid = 0;  // Who invited, or 0.
};

// The payload of "SHOW_PRIVY_ERROR" and "SHOW_PRIVY_WATCH_ERROR".
struct QVPRIVYERROR {
  // The values of `kind`: the request that failed.
  enum Kind {
    kTableConfig = 3,
    kRuleConfig = 4,
    kCreate = 5,
    kJoin = 7,  // Also watching, and the duel configuration.
    kRoomInfo = 8,
    kEnter = 9,
    kSitDown = 10,
    kStandUp = 11,
    kChangeSeat = 12,
    kCreateDuel = 14,
  };

  int kind = 0;
  int code = 0;
  std::string message;
};

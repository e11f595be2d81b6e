#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Privy.h"
#include "records/Prop.h"
#include "records/Room.h"
#include "web/WebResult.h"

struct PrivyMoneyCommonConfigResult : WebResult, QVPRIVYCONF {};
struct PrivyCardCommonConfigResult : WebResult, QVPRIVYCONF {};
struct PrivyRuleConfigResult : WebResult, QVPLAYCONF {};
struct PrivyDuelConfigResult : WebResult, QVDUELCONFIG {};

// How a private table is set up.
struct PrivySettingsResult : WebResult {
  int watchnum = 0;
  int scoringmodel = 0;
  bool escape = false;
  QVPLAYCONF playconf;
  std::vector<QVRULEDATA> ruledata;
};

// What creating, joining and watching have in common: the way to the table.
struct PrivyTableResult : PrivySettingsResult {
  PKMATCHINFO matchinfo;
  PKROOM room;
  std::string privycontent;  // The invitation to copy and share.
};

struct PrivyCreateResult : PrivyTableResult {
  int privyid = 0;
  QVPRIVYGAME privygame;  // Of a card table, its games and its cards; otherwise empty.
  std::vector<QVPROPCOSTINFO> props;
};

struct PrivyCardCreateResult : PrivyCreateResult {};

struct PrivyMoneyCreateResult : PrivyCreateResult {
  int64_t money = 0;
};

struct PrivyDuelCreateResult : PrivyMoneyCreateResult {};

struct PrivyJoinTableResult : PrivyTableResult {
  int64_t money = 0;
  int privyid = 0;
  std::string nick;
};

struct PrivyWatchGameResult : PrivyTableResult {
  std::string nick;
};

struct PrivyRoomInfoResult : PrivySettingsResult {
  int tableid = 0;
  PKROOMINFO roominfo;
  int status = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Geometry.h"

// A request to throw an expression at a player: the payload of "USE_INT_EXP".
struct CIExpData {
  uint64_t to_user_id = 0;
  uint32_t prop_id = 0;
  int prop_num = 0;  // 1, or 10 in a row.
};

// An expression in flight between two seats: the payload of "NTF_EXEC_EXPRESSION".
struct EXPRESSION {
  engine::Vec2 from;
  engine::Vec2 to;
  int propid = 0;
  int repeat = 0;
};

// A change of a player's charm, and where he sits on the screen: the payload of "NTF_EXEC_CHARM".
struct CharmChange {
  engine::Vec2 position;
  int change = 0;
};

// The cards that one ally suggests to another: the payload of "NTF_GUIDE_ALLY".
struct QVGUIDEALLY {
  uint64_t fromid = 0;
  uint64_t toid = 0;
  std::vector<int> cards;
};

// Beans given to a player who has run out: the payload of "NTF_FREE_CHARGE".
struct FREECHARGEINFO {
  uint64_t money = 0;
  int totaltimes = 0;  // Allowed a day.
  int times = 0;       // Used today.
};

// The kick cards that a table's owner holds, and whom he wants to kick: the payload of "NTF_SHOW_OWNERKICK".
struct QVOENERKICK {
  int commonnum = 0;
  int extranum = 0;
  uint64_t userid = 0;
};

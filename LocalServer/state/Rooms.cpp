/*
 * Builds the fixed list of rooms by crossing the play types with the levels, and one more room for
 * the daily match that stands outside the list. Each is made once, at its first use, and lives as
 * long as the program, so references and pointers to rooms stay valid. findRoom turns an id into
 * such a pointer.
 */
#include "LocalServer/state/Rooms.h"

#include <algorithm>

#include "config/Props.h"
#include "records/PlayType.h"

namespace server {
namespace {

constexpr int PlayTypes[] = {PlayType::OpenWithFours, PlayType::DoubleKill, PlayType::SixDecks};
constexpr int ComputerSeats = 5;

struct Level {
  const char* name;
  const char* secondName;
  int basePoint;
  int leastBeans;
  int matchType;
  int hands;  // More than one makes a series, with tributes between its hands.
};

// A level's place here becomes its number within the play type, so reordering the table changes
// the room ids. PrivyRoom::room builds on the first level's room.
constexpr Level Levels[] = {
    {"新手场", "", 100, 1000, 1, 1},
    {"初级场", "自动匹配", 300, 5000, AutoMatch, 1},
    {"进贡场", "三局连打", 500, 10000, 1, 3},
    {"高级场", "", 2000, 50000, 1, 1},
};

// The id is the play type times 100 plus the number: play type 3 with the second level gives 302,
// so numbers must stay below 100. The cost is half the base point, 150 for a base of 300.
PKROOM makeRoom(int playType, int number, const Level& level) {
  constexpr int DecisionSeconds = 10;
  constexpr int TurnSeconds = 20;
  constexpr int TributeSeconds = 3;
  return {
      .roomid = playType * 100 + number,
      .roomtype = playType,
      .playtype = playType,
      .matchtype = level.matchType,
      .roomname = level.name,
      .second_name = level.secondName,
      .cost = level.basePoint / 2,
      .base_point = level.basePoint,
      .money_min = level.leastBeans,
      .money_max = NoUpperLimit,
      .chatlevel = 1,   // At any time.
      .cheatlevel = 1,  // Nothing hidden.
      .pcnt = ComputerSeats,
      .totalgames = level.hands,
      .liuju_time = DecisionSeconds,
      .xuandian_time = DecisionSeconds,
      .geming_time = DecisionSeconds,
      .wantdoor_time = DecisionSeconds,
      .shaopai_time = DecisionSeconds,
      .maipai_time = DecisionSeconds,
      .handcards_time = TurnSeconds,
      .followcards_time = TurnSeconds,
      .tribute = level.hands > 1,
      .diangong_time = TributeSeconds,
      .shaogong_time = TributeSeconds,
      .mengong_time = TributeSeconds,
      .lagong_time = TributeSeconds,
      .quangong_time = TributeSeconds,
      .huangong_time = TurnSeconds,
      .shangban_time = TurnSeconds,
      .doublekill = playType == PlayType::DoubleKill,
      .scoremul = 1,
      .hacklevel = 1,  // No screen-capture guard.
  };
}

}  // namespace

const std::vector<PKROOM>& rooms() {
  static const std::vector<PKROOM> all = [] {
    std::vector<PKROOM> made;
    for (const int playType : PlayTypes) {
      int number = 0;
      for (const Level& level : Levels) made.push_back(makeRoom(playType, ++number, level));
    }
    return made;
  }();
  return all;
}

const PKROOM& mobileFeeRoom() {
  static const PKROOM room = [] {
    constexpr int RoomId = 9801;
    constexpr Level Match{"比赛场", "话费赛", 100, 20000, AutoMatch, 1};
    PKROOM made = makeRoom(PlayType::OpenWithFours, 1, Match);
    // makeRoom gave the id of the first listed room of this play type, so it must be replaced for
    // findRoom to tell the two apart.
    made.roomid = RoomId;
    made.roomtype = MobileFeeRoomType;
    made.cost = 0;  // The day's fee is paid once, when applying.
    return made;
  }();
  return room;
}

// Null for an id that names no room, so callers must check. The list is short, three play types by
// four levels, and is searched in order.
const PKROOM* findRoom(int roomId) {
  if (roomId == mobileFeeRoom().roomid) return &mobileFeeRoom();
  const auto room = std::ranges::find(rooms(), roomId, &PKROOM::roomid);
  return room == rooms().end() ? nullptr : &*room;
}

const std::vector<Charm>& throwableProps() {
  // Each entry is the prop, the thrower's charm and the target's: a bomb gives its thrower 1 and
  // takes 2 from the one hit.
  static const std::vector<Charm> all = {{prop::Praise, 1, 1}, {prop::Bomb, 1, -2},    {prop::Slipper, 1, -1},
                                         {prop::Rose, 1, 2},   {prop::Chicken, 1, -1}, {prop::Knife, 1, -2}};
  return all;
}

}  // namespace server

// The room list, entering a room, and relief for a player who can afford none.

#include "LocalServer/state/Rooms.h"

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Relief.h"

namespace server {
namespace {

constexpr int NoSuchRoom = 1130;
constexpr int TooFewBeans = 1132;
constexpr int NoRelief = 1140;

constexpr int ReliefBeans = 3000;
constexpr int ReliefsPerDay = 5;

}  // namespace

// Stands outside the unnamed namespaces, so other source files can link to it. The room list and
// an accepted entry both use it, so a room has the same keys in either answer.
ValueMap describeRoom(const PKROOM& room) {
  return {
      {"roomid", room.roomid},
      {"roomtype", room.roomtype},
      {"playtype", room.playtype},
      {"matchtype", room.matchtype},
      {"roomname", room.roomname},
      {"second_name", room.second_name},
      {"cost", room.cost},
      {"base_point", room.base_point},
      {"money_min", room.money_min},
      {"money_max", room.money_max},
      {"chatlevel", room.chatlevel},
      {"cheatlevel", room.cheatlevel},
      {"hacklevel", room.hacklevel},
      {"pcnt", room.pcnt},
      {"totalgames", room.totalgames},
      {"scoremul", room.scoremul},
      {"tribute", int{room.tribute}},
      {"liuju_time", room.liuju_time},
      {"xuandian_time", room.xuandian_time},
      {"geming_time", room.geming_time},
      {"wantdoor_time", room.wantdoor_time},
      {"shaopai_time", room.shaopai_time},
      {"maipai_time", room.maipai_time},
      {"handcards_time", room.handcards_time},
      {"followcards_time", room.followcards_time},
      {"diangong_time", room.diangong_time},
      {"shaogong_time", room.shaogong_time},
      {"mengong_time", room.mengong_time},
      {"lagong_time", room.lagong_time},
      {"quangong_time", room.quangong_time},
      {"huangong_time", room.huangong_time},
      {"shangban_time", room.shangban_time},
  };
}

namespace {

ValueMap roomList(Call&) {
  ValueList list;
  for (const PKROOM& room : rooms()) list.push_back(describeRoom(room));
  return {{"rooms", list}};
}

// Takes a pointer so that callers can pass on a failed lookup: null is answered with NoSuchRoom.
// Nothing on the account changes here, and no beans are taken.
ValueMap enter(const Account& player, const PKROOM* room) {
  if (!room) return refusal(NoSuchRoom, "这个场次暂未开放");
  if (player.beans < room->money_min) {
    return refusal(TooFewBeans, "您的豆子不够进入这个场次",
                   {{"minmoney", std::to_string(room->money_min)}, {"money", std::to_string(player.beans)}});
  }
  return {{"roomid", room->roomid},
          {"money", player.beans},
          {"matchtype", room->matchtype},
          {"roominfo", describeRoom(*room)}};
}

// The room of the last visit if the player can still afford it, otherwise the cheapest of the play type.
ValueMap quickEnter(Call& call) {
  const PKROOM* last = findRoom(static_cast<int>(call.number("roomid")));
  if (last && call.player->beans >= last->money_min) return enter(*call.player, last);

  const int64_t playType = call.number("playtype");
  // The first match counts as the cheapest, which holds only while rooms() lists the rooms by
  // rising money_min. A playtype of 0 takes the first room of all.
  const auto cheapest = playType == 0 ? rooms().begin() : std::ranges::find(rooms(), playType, &PKROOM::playtype);
  // When no room has that type, the end iterator must not be dereferenced, so enter gets null. A
  // room that is found may still be too dear, and enter then refuses it.
  return enter(*call.player, cheapest == rooms().end() ? nullptr : &*cheapest);
}

ValueMap dailyRelief(Call& call) {
  // grant returns nothing both for a player who is not broke and for one who has had all of
  // today's, so asking first tells the two refusals apart.
  if (!relief::isBroke(*call.player)) return refusal(NoRelief, "您的豆子还够用");
  const std::optional<relief::Grant> given = relief::grant(*call.player);
  if (!given) return refusal(NoRelief, "今天的救济已经领完");
  return {{"presentmoney", given->beans}, {"times", given->times}, {"totaltimes", given->timesPerDay}};
}

}  // namespace

namespace relief {

// Reads the first room as the cheapest, so rooms() must not be empty.
bool isBroke(const Account& player) { return player.beans < rooms().front().money_min; }

std::optional<Grant> grant(Account& player) {
  const int64_t today = membership::today();
  // Stores today and compares the day it replaces, so the count returns to 0 at the first call of
  // a new day, even one that ends without relief.
  if (std::exchange(player.reliefDay, today) != today) player.reliefTimes = 0;
  if (!isBroke(player)) return std::nullopt;
  // A member gets more of it.
  const membership::Figure bonus = membership::privilegeOf(player, membership::ReliefBonus);
  const int timesPerDay = ReliefsPerDay + bonus.times;
  // With a bonus of 2 times the limit is 5 + 2 = 7: a count of 6 passes and becomes 7, and the
  // next call stops here.
  if (player.reliefTimes >= timesPerDay) return std::nullopt;
  const int64_t beans = ReliefBeans + bonus.money;
  player.beans += beans;
  // The count rises only here, past both refusals, so a refused call uses up none of the day's
  // reliefs.
  return Grant{.beans = beans, .times = ++player.reliefTimes, .timesPerDay = timesPerDay};
}

}  // namespace relief

void addRoomRoutes(Routes& routes) {
  routes.forPlayer["/roominfo"] = roomList;
  routes.forPlayer["/enterroom"] = [](Call& call) {
    return enter(*call.player, findRoom(static_cast<int>(call.number("roomid"))));
  };
  routes.forPlayer["/quickenterroom/v2"] = quickEnter;
  routes.forPlayer["/freecharge"] = dailyRelief;
}

}  // namespace server

/*
 * Turns private rooms into values in the accounts' shared store, one key for each number, and
 * back. A new room draws a free number and is saved; a lookup reads the stored copy afresh and
 * drops a room whose run is over or which has been idle too long. Callers hold copies, so a change
 * to a room lasts only once it is saved again. One fixed number names a room that is built in code
 * at each lookup instead.
 */
#include "LocalServer/state/PrivyRooms.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "LocalServer/state/Accounts.h"
#include "LocalServer/state/Rooms.h"
#include "records/PlayType.h"

namespace server {
namespace {

using engine::Value, engine::ValueList, engine::ValueMap;

constexpr int FirstNumber = 100000;
constexpr int LastNumber = 999999;
constexpr int StandingBase = 500;
constexpr int StandingWatchers = 2;

std::string keyOf(int number) { return "privy/room/" + std::to_string(number); }

Value totalsValue(const std::map<uint64_t, PrivyTotals>& totals) {
  ValueList list;
  for (const auto& [user, line] : totals) {
    // The store takes signed numbers, so a user id goes in as int64_t and roomFrom casts it back
    // without loss to rebuild the map's key.
    list.push_back(ValueMap{{"user", static_cast<int64_t>(user)},
                            {"points", line.points},
                            {"burns", line.burns},
                            {"stifles", line.stifles},
                            {"team", line.team},
                            {"beans", line.beans}});
  }
  return list;
}

// The field names must match those that roomFrom reads. `standing` is left out, because save skips
// such a room.
Value toValue(const PrivyRoom& room) {
  return ValueMap{{"number", room.number},
                  {"owner", static_cast<int64_t>(room.owner)},
                  {"ownerNick", room.ownerNick},
                  {"kind", room.kind},
                  {"playType", room.playType},
                  {"tribute", room.tribute},
                  {"base", room.base},
                  {"fee", room.fee},
                  {"leastBeans", room.leastBeans},
                  {"games", room.games},
                  {"cards", room.cards},
                  {"watchers", room.watchers},
                  {"escape", room.escape},
                  {"scoring", room.scoring},
                  {"options", room.options},
                  {"deductLimit", room.deductLimit},
                  {"played", room.played},
                  {"lastHand", room.lastHand},
                  {"totals", totalsValue(room.totals)}};
}

PrivyRoom roomFrom(const Value& stored) {
  PrivyRoom room{
      .number = stored["number"].asInt(),
      .owner = static_cast<uint64_t>(stored["owner"].asInt64()),
      .ownerNick = stored["ownerNick"].asString(),
      .kind = stored["kind"].asInt(),
      .playType = stored["playType"].asInt(),
      .tribute = stored["tribute"].asBool(),
      .base = stored["base"].asInt(),
      .fee = stored["fee"].asInt(),
      .leastBeans = stored["leastBeans"].asInt(),
      .games = stored["games"].asInt(),
      .cards = stored["cards"].asInt(),
      .watchers = stored["watchers"].asInt(),
      .escape = stored["escape"].asBool(),
      .scoring = stored["scoring"].asInt(),
      .options = stored["options"].asString(),
      .deductLimit = stored["deductLimit"].asInt64(),
      .played = stored["played"].asInt(),
      .lastHand = stored["lastHand"].asInt64(),
  };
  // A room stored without a list of totals comes back with none.
  if (stored["totals"].type() == Value::Type::List) {
    for (const Value& line : stored["totals"].asList()) {
      room.totals[static_cast<uint64_t>(line["user"].asInt64())] = {.points = line["points"].asInt(),
                                                                    .burns = line["burns"].asInt(),
                                                                    .stifles = line["stifles"].asInt(),
                                                                    .team = line["team"].asInt(),
                                                                    .beans = line["beans"].asInt64()};
    }
  }
  return room;
}

// The fee is a quarter of the base, 500 / 4 = 125. With games left at 0 the room has no end.
PrivyRoom standingRoom() {
  return {.number = PrivyRooms::StandingNumber,
          .ownerNick = "够级大厅",
          .kind = PrivyKind::Beans,
          .playType = PlayType::OpenWithFours,
          .base = StandingBase,
          .fee = StandingBase / 4,
          .watchers = StandingWatchers,
          .standing = true,
          .lastHand = engine::clock::nowSeconds()};
}

}  // namespace

PKROOM PrivyRoom::room() const {
  // The first level's room of the play type lends what is not set below, such as the turn times;
  // for play type 3 that is room 301. Without such a room these start from an empty record.
  const PKROOM* hall = findRoom(playType * 100 + 1);
  PKROOM room = hall ? *hall : PKROOM{};
  room.roomid = PrivyRooms::RoomType * 100 + playType;
  room.roomtype = PrivyRooms::RoomType;
  room.playtype = playType;
  room.matchtype = 1;
  room.roomname = ownerNick + "的房间";
  room.second_name.clear();
  room.base_point = base;
  room.cost = fee;
  room.money_min = leastBeans;
  room.money_max = NoUpperLimit;
  // A room without a run plays single hands, or series of five with tribute.
  room.totalgames = games > 0 ? games : tribute ? 5 : 1;
  room.tribute = tribute;
  room.doublekill = playType == kDoubleKillPlayType;
  return room;
}

PrivyRoom PrivyRooms::create(PrivyRoom room) {
  // Draws again while the number is the standing room's or is still stored. An ended room holds
  // its number until a lookup closes it.
  do {
    room.number = engine::random::between(FirstNumber, LastNumber);
  } while (room.number == StandingNumber || accounts_.shared(keyOf(room.number)).type() == Value::Type::Map);
  // Idle time is measured from lastHand, so without this the first lookup would close the new
  // room.
  room.lastHand = engine::clock::nowSeconds();
  save(room);
  return room;
}

std::optional<PrivyRoom> PrivyRooms::find(int number) {
  if (number == StandingNumber) return standingRoom();
  const Value stored = accounts_.shared(keyOf(number));
  if (stored.type() != Value::Type::Map) return std::nullopt;
  PrivyRoom room = roomFrom(stored);
  // A run of 8 games is over once 8 are played. With games at 0 only idleness ends the room. An
  // ended room is removed here, so a lookup can write to the store.
  const bool runOver = room.games > 0 && room.played >= room.games;
  if (runOver || engine::clock::nowSeconds() - room.lastHand > IdleSeconds) {
    close(number);
    return std::nullopt;
  }
  return room;
}

void PrivyRooms::save(const PrivyRoom& room) {
  // find builds the standing room itself, so a stored copy would not be read.
  if (room.standing) return;
  accounts_.setShared(keyOf(room.number), toValue(room));
  accounts_.flush();
}

void PrivyRooms::close(int number) {
  accounts_.removeShared(keyOf(number));
  accounts_.flush();
}

}  // namespace server

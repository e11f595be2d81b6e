/*
 * Turns the JSON of server replies into the program's records. Each record parser fills a new
 * record and returns it by value, mostly through chained calls that pair a key with the field it
 * goes to; a third argument converts a value whose JSON type differs from the field's. Derived
 * fields are set last, from fields already read. The keys are the server's names, so renaming a
 * field must leave its key alone.
 */
#include "web/CommonParser.h"

#include <cstdlib>

namespace CommonParser {
namespace {

// Both stand in for a level of 0 in parseRoomInfo.
constexpr int kDefaultCheatLevel = 1;
constexpr int kDefaultHackLevel = 3;

// Adds the time limits to a room that the caller has already begun to fill, and touches no other
// field.
void readTimeLimits(JsonView json, PKROOM& room) {
  json("liuju_time", room.liuju_time)("xuandian_time", room.xuandian_time)("geming_time", room.geming_time);
  json("wantdoor_time", room.wantdoor_time)("shaopai_time", room.shaopai_time)("maipai_time", room.maipai_time);
  json("handcards_time", room.handcards_time)("followcards_time", room.followcards_time);
  json("diangong_time", room.diangong_time)("shaogong_time", room.shaogong_time)("mengong_time", room.mengong_time);
  json("lagong_time", room.lagong_time)("quangong_time", room.quangong_time)("huangong_time", room.huangong_time);
  json("shangban_time", room.shangban_time);
}

}  // namespace

QVUSERINFO parseUserInfo(JsonView json) {
  QVUSERINFO user;
  json("id", user.id)("idtype", user.idtype)("refid", user.refid)("nick", user.nick)("gender", user.gender);
  json("face", user.face)("avatarurl", user.avatarurl)("avatar", user.avatar)("email", user.email);
  json("mobile", user.mobile)("coin", user.coin)("manager", user.manager);
  return user;
}

QVGAMEINFO parseGameInfo(JsonView json) {
  QVGAMEINFO info;
  json("id", info.id)("score", info.score)("money", info.money)("charm", info.charm)("cardage", info.cardage);
  // The key "break" is a C++ keyword, hence the underscore in the field's name.
  json("game", info.game)("win", info.win)("draw", info.draw)("lose", info.lose)("break", info.break_);
  json("escape", info.escape);
  json("creditlevel", info.creditlevel)("creditscore", info.creditscore)("creditdesc", info.creditdesc);
  json("creditcolor", info.creditcolor)("point", info.point)("beatpoint", info.beatpoint)("declares", info.declares);
  json("declaresucc", info.declaresucc)("burn", info.burn)("beburned", info.beburned)("stifle", info.stifle);
  json("bestifled", info.bestifled)("touke", info.touke)("dala", info.dala)("quansanhu", info.quansanhu);
  json("bequansanhued", info.bequansanhued);
  // Derived, not sent: 10 games with 4 in `point` give 6. Both must have been read by now. The
  // subtraction runs in 64 bits, so it cannot overflow an int on the way.
  info.nopoint = static_cast<int>(int64_t{info.game} - info.point);
  return info;
}

QVMEMBERINFO parseMemberInfo(JsonView json) {
  QVMEMBERINFO member;
  json("viplevel", member.viplevel)("vippoint", member.vippoint)("viptype", member.viptype);
  json("yearflag", member.yearflag)("vipendtime", member.vipendtime)("yearvipendtime", member.yearvipendtime);
  json("displaylimityear", member.displaylimityear)("islimit", member.islimit, isTrueLiteral);
  // This one lies a level deeper, inside the "privilege" object.
  json["privilege"]("pausetime", member.pausetime);
  return member;
}

QVREALNAME parseRealname(JsonView json) {
  QVREALNAME identity;
  json("id", identity.id)("name", identity.name)("status", identity.status)("date", identity.date);
  json("desc", identity.desc)("adult", identity.adult, isTrueLiteral);
  return identity;
}

QVPERSONALNAMEPLATE parseNameplate(JsonView json) {
  return {.id = json["id"].asInt(), .nameplateurl = json["nameplateurl"].asString()};
}

PKCONNINFO parseConnInfo(JsonView json) {
  PKCONNINFO server;
  json("ip", server.ip)("port", server.port);
  return server;
}

PKROOM parseRoomInfo(JsonView json) {
  PKROOM room;
  // Leaves before the defaults below, so a missing room stays an empty record and does not get
  // levels of 1 and 3.
  if (!json.isObject()) return room;
  json("roomid", room.roomid)("roomtype", room.roomtype)("playtype", room.playtype)("matchtype", room.matchtype);
  json("roomname", room.roomname)("second_name", room.second_name)("pcnt", room.pcnt)("totalgames", room.totalgames);
  json("cost", room.cost)("base_point", room.base_point)("scoremul", room.scoremul)("money_min", room.money_min);
  json("money_max", room.money_max)("score_min", room.score_min)("chatlevel", room.chatlevel);
  json("cheatlevel", room.cheatlevel)("hacklevel", room.hacklevel);
  // The server sends these flags as numbers; isNonZero makes them booleans.
  json("tribute", room.tribute, isNonZero)("floattype", room.floattype, isNonZero);
  json("ownerkick", room.ownerkick, isNonZero)("hidedetail", room.hidedetail, parseHideDetail);
  readTimeLimits(json, room);
  // A level of 0 counts as not set. Levels 0 and 2 become 1 and 2: the cheat level takes its
  // default and the hack level stays.
  if (room.cheatlevel == 0) room.cheatlevel = kDefaultCheatLevel;
  if (room.hacklevel == 0) room.hacklevel = kDefaultHackLevel;
  // Follows from the play type alone, so it has to come after "playtype" is read.
  room.doublekill = room.playtype == kDoubleKillPlayType;
  return room;
}

// Only the figures that were sent get an entry, so callers can tell a missing one from 0:
// {"score": 0, "escape": 3} gives two entries and none for "game". Look entries up with find(), as
// operator[] would add the missing one.
std::map<std::string, int64_t> parseHideDetail(JsonView json) {
  std::map<std::string, int64_t> hidden;
  for (const char* figure : {"score", "game", "escape"}) {
    if (json[figure].isInteger()) hidden[figure] = json[figure].asInt64();
  }
  return hidden;
}

FamilyStanding parseFamilyMemberInfo(JsonView json) {
  return {.familycopper = json["familycopper"].asInt(), .authority = json["authority"].asInt()};
}

QVFAMILYINFO parseFamilySummary(JsonView json) {
  QVFAMILYINFO family;
  json("id", family.id)("name", family.name)("short", family.short_)("familylevel", family.familylevel);
  json("badgetype", family.badgetype)("membercnt", family.membercnt)("invite", family.invite);
  return family;
}

// The keys are views and own no text; string literals suit them, while a temporary string would be
// gone before the call.
QVPROPNUM PropNumKeys::operator()(JsonView json) const { return {json[propid].asInt(), json[num].asInt64()}; }

QVPROPITEMNUM parsePropChange(JsonView json) {
  return {json["propid"].asInt(), json["propchg"].asInt(), json["propnum"].asInt64()};
}

// Differs from parsePropChange in reading the id and the change in 64 bits as well; use it where a
// change can pass 2147483647.
QVPROPCOSTINFO parseWidePropChange(JsonView json) {
  return {json["propid"].asInt64(), json["propchg"].asInt64(), json["propnum"].asInt64()};
}

std::vector<QVPROPITEMNUM> parsePropChangeObjects(JsonView json) {
  std::vector<QVPROPITEMNUM> changes;
  for (const JsonView change : json.objects()) changes.push_back(parsePropChange(change));
  return changes;
}

// The member is a string whose text is itself JSON, so it is parsed a second time.
engine::ValueMap parseExtra(JsonView json) { return parseExtraText(json.asString()); }

engine::ValueMap parseExtraText(const std::string& text) {
  std::map<std::string, std::string> texts;
  // The document is a temporary that lives until the end of this statement. Keeping root() for a
  // later line would leave a view of freed data; `texts` owns its strings and stays valid.
  read(JsonDocument(text).root(), texts);
  return {texts.begin(), texts.end()};
}

// Reads in base 10 up to the first character that is no digit: "12abc" gives 12, "-7" gives -7,
// "010" gives 10 and "abc" gives 0.
int leadingNumber(const std::string& text) { return static_cast<int>(std::strtoll(text.c_str(), nullptr, 10)); }

}  // namespace CommonParser

#include "web/operations/Command.h"
#include "web/results/Rank.h"

using namespace CommonParser;

// What both kinds of list tell of a player.
static RANKUSERINFO parseRankedUser(JsonView json) {
  RANKUSERINFO user;
  json("rank", user.rank)("score", user.score)("userid", user.userid)("nick", user.nick)("face", user.face);
  json("avatarurl", user.avatarurl)("avatar", user.avatar)("viplevel", user.viplevel)("viptype", user.viptype);
  json("yearflag", user.yearflag)("short", user.short_)("familylevel", user.familylevel)("badgetype", user.badgetype);
  json("authority", user.authority)("nameplateinfo", user.nameplates, parseNameplate);
  return user;
}

static RANKUSERINFO parseHallRankedUser(JsonView json) {
  RANKUSERINFO user = parseRankedUser(json);
  json("nickstyle", user.nickstyle)("scorech", user.scorech)("rankch", user.rankch);
  json("privacy", user.privacy, isTrueLiteral);
  return user;
}

static void read(JsonView json, GetRankResult& result) {
  json("freshtime", result.freshtime)("score", result.score)("rank", result.rank)("scorech", result.scorech);
  json("rankch", result.rankch)("display", result.display)("privacy", result.privacy, isTrueLiteral);
  json("users", result.users, parseHallRankedUser);
  result.ranktype = leadingNumber(json["ranktype"].asString());
}

static void read(JsonView json, GetMobileFeeRankResult& result) {
  json("freshtime", result.freshtime)("score", result.score)("rank", result.rank)("scoregrep", result.scoregrep);
  json("fee", result.fee)("games", result.games)("page", result.page)("totalpage", result.totalpage);
  json("users", result.users, parseRankedUser);
}

using GetRankCommand = Command<"/rankinfo", GetRankResult>;
using GetMobileFeeRankCommand = Command<"/mobilefee/rankinfo", GetMobileFeeRankResult>;

bool WebManager::doGetRankInfo(int ranktype, WebCallback<GetRankResult> done) {
  return get<GetRankCommand>({{"ranktype", ranktype}}, done);
}

bool WebManager::doGetMobileFeeRankInfo(int page, WebCallback<GetMobileFeeRankResult> done) {
  return get<GetMobileFeeRankCommand>({{"page", page}}, done);
}

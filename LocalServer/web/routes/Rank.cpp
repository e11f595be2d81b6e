// The two rank lists of the hall: the top 100 of all accounts, computer players included, by score and by beans. The
// changes since yesterday come from the standings taken at the day's first look at the lists.

#include <algorithm>
#include <ctime>

#include "Engine/core/Clock.h"
#include "LocalServer/state/ComputerPlayers.h"
#include "LocalServer/state/Families.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Faces.h"

namespace server {
namespace {

constexpr const char* Snapshots = "rank/snapshots";
constexpr size_t Shown = 100;
constexpr int NoSuchList = 1401;

enum RankType { Wealth = 1, Score = 2 };
constexpr RankType RankTypes[] = {Wealth, Score};

struct Standing {
  uint64_t id = 0;
  int64_t value = 0;
};

int64_t valueOf(const Account& account, RankType type) {
  return type == Wealth ? account.beans : account.figure("score");
}

std::vector<Standing> standings(Accounts& accounts, RankType type) {
  std::vector<Standing> list;
  for (const uint64_t id : accounts.ids()) {
    if (const Account* account = accounts.find(id)) list.push_back({id, valueOf(*account, type)});
  }
  std::ranges::stable_sort(list, [](const Standing& a, const Standing& b) { return a.value > b.value; });
  return list;
}

// By list, then by account: {rank, value}.
ValueMap snapshotOf(const std::vector<Standing>& wealth, const std::vector<Standing>& score) {
  ValueMap lists;
  for (const RankType type : RankTypes) {
    ValueMap places;
    const std::vector<Standing>& list = type == Wealth ? wealth : score;
    for (size_t i = 0; i < list.size(); ++i) {
      places[std::to_string(list[i].id)] = ValueList{static_cast<int64_t>(i + 1), list[i].value};
    }
    lists[std::to_string(type)] = places;
  }
  return lists;
}

// What the computer players had yesterday, for the first day of a server: a little less or a little more.
std::vector<Standing> yesterdayOf(std::vector<Standing> list, const std::vector<uint64_t>& computers) {
  std::erase_if(list, [&computers](const Standing& standing) {
    return std::ranges::find(computers, standing.id) == computers.end();
  });
  for (Standing& standing : list) standing.value -= static_cast<int64_t>(standing.id * 37 % 300) - 120;
  std::ranges::stable_sort(list, [](const Standing& a, const Standing& b) { return a.value > b.value; });
  return list;
}

std::tm localNow() { return gameclock::partsOf(engine::clock::nowSeconds()); }

int64_t today() {
  const std::tm local = localNow();
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int64_t secondsToMidnight() {
  const std::tm local = localNow();
  return 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// The day's first standings, and those of the day before.
struct Days {
  ValueMap today;
  ValueMap before;
};

Days daysOf(Accounts& accounts, const std::vector<uint64_t>& computers) {
  const engine::Value kept = accounts.shared(Snapshots);
  if (kept["day"].asInt64() == today()) return {kept["today"].asMap(), kept["before"].asMap()};

  const std::vector<Standing> wealth = standings(accounts, Wealth);
  const std::vector<Standing> score = standings(accounts, Score);
  Days days{snapshotOf(wealth, score), kept["today"].asMap()};
  if (kept.isNull()) days.before = snapshotOf(yesterdayOf(wealth, computers), yesterdayOf(score, computers));
  accounts.setShared(Snapshots, ValueMap{{"day", today()}, {"today", days.today}, {"before", days.before}});
  accounts.flush();
  return days;
}

// The change of score and of place since the day before: {scorech, rankch}.
std::pair<int64_t, int64_t> changesOf(const Days& days, RankType type, uint64_t id) {
  const std::string list = std::to_string(type);
  const std::string key = std::to_string(id);
  const engine::Value& now = engine::Value(days.today)[list][key];
  const engine::Value& then = engine::Value(days.before)[list][key];
  if (now.isNull() || then.isNull()) return {0, 0};
  return {now.asList()[1].asInt64() - then.asList()[1].asInt64(),
          then.asList()[0].asInt64() - now.asList()[0].asInt64()};
}

// An entry of a list, with the membership and the family badge that the row shows beside the name.
ValueMap entryOf(const Account& account, int64_t rank, int64_t value, std::pair<int64_t, int64_t> changes,
                 Families& families) {
  const ValueMap vip = membership::infoOf(account);
  const Family* family = families.of(account.id);
  const FamilyMember* member = family ? family->member(account.id) : nullptr;
  return {{"rank", rank},
          {"score", value},
          {"userid", account.id},
          {"nick", account.nick},
          {"face", account.face},
          {"avatar", config::getFaceAvatarName(account.face)},
          {"avatarurl", ""},
          {"nickstyle", 0},
          {"viplevel", vip.at("viplevel")},
          {"viptype", vip.at("viptype")},
          {"yearflag", vip.at("yearflag")},
          {"scorech", changes.first},
          {"rankch", changes.second},
          {"short", family ? family->shortName : ""},
          {"familylevel", family ? family->level() : 0},
          {"badgetype", family ? family->badgeType : 0},
          {"authority", member ? member->authority : 0},
          {"nameplateinfo", ValueList{}}};
}

ValueMap rankInfo(Call& call) {
  const int64_t asked = call.number("ranktype");
  if (asked != Wealth && asked != Score) return refusal(NoSuchList, "没有这个排行榜");
  const auto type = static_cast<RankType>(asked);
  Accounts& accounts = call.world.accounts;
  accounts.save(*call.player);  // So that the player is among the accounts that are listed.
  const Days days = daysOf(accounts, computerPlayers(accounts));

  const std::vector<Standing> list = standings(accounts, type);
  Families families(call.world, Families::AsTheyAre);
  ValueList users;
  int64_t myRank = 0;
  for (size_t i = 0; i < std::min(Shown, list.size()); ++i) {
    const Account* account = accounts.find(list[i].id);
    const auto rank = static_cast<int64_t>(i + 1);
    users.push_back(entryOf(*account, rank, list[i].value, changesOf(days, type, account->id), families));
    if (account->id == call.player->id) myRank = rank;
  }
  const auto [scoreChange, rankChange] = changesOf(days, type, call.player->id);
  return {{"ranktype", std::to_string(type)},
          {"freshtime", secondsToMidnight()},
          {"score", valueOf(*call.player, type)},
          {"rank", myRank},
          {"scorech", scoreChange},
          {"rankch", rankChange},
          {"display", ""},
          {"users", users}};
}

}  // namespace

void addRankRoutes(Routes& routes) { routes.forPlayer["/rankinfo"] = rankInfo; }

}  // namespace server

// The daily match for phone credit: its lobby, the day's application, its tables (a Gouji room of its own, whose
// hands are the day's games and add up to the day's score) and the day's standings. The match is open for an hour
// before now and two after, so that there is always more than an hour left to play.

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/Push.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Faces.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr const char* Feature = "mobilefee";
constexpr int TotalGames = 10;
constexpr int ApplyCost = 2000;
constexpr int MinMoney = 20000;
constexpr int FirstFee = 5;
constexpr size_t PageSize = 10;
constexpr int64_t FreshSeconds = 60;
constexpr int OpenBeforeMinutes = 60;
constexpr int OpenAfterMinutes = 120;

constexpr int AppliedAlready = 1251;
constexpr int TooFewBeansToApply = 1252;
constexpr int TooFewBeansToJoin = 1281;
constexpr int NotApplied = 1283;
constexpr int GamesDone = 1284;

constexpr const char* LobbyPicture = "/mobilefee/lobby.png";
constexpr const char* RulePicture = "/mobilefee/rule.png";

// Today's entry of a player; the day's record starts anew each day.
struct Day {
  bool applied = false;
  int games = 0;
  int64_t score = 0;
};

Day dayOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end() || stored->second["day"].asInt64() != membership::today()) return {};
  return {stored->second["applied"].asBool(), stored->second["games"].asInt(), stored->second["score"].asInt64()};
}

void save(Account& account, const Day& day) {
  account.features[Feature] =
      ValueMap{{"day", membership::today()}, {"applied", day.applied}, {"games", day.games}, {"score", day.score}};
}

// "HH:MM" of the local clock, as the client reads it; a time past midnight counts on from 24:00.
std::string clockText(int minuteOfDay) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
  return text;
}

int nowMinuteOfDay() {
  const std::tm reading = gameclock::partsOf(engine::clock::nowSeconds());
  return reading.tm_hour * 60 + reading.tm_min;
}

std::string openingHours() {
  const int now = nowMinuteOfDay();
  const int start = std::max(now - OpenBeforeMinutes, 0);
  return clockText(start) + "-" + clockText(now + OpenAfterMinutes);
}

ValueMap lobbyInfo(Call& call) {
  const Day day = dayOf(*call.player);
  const std::string& web = call.world.webAddress;
  return {
      {"cfg",
       ValueMap{
           {"totalgames", TotalGames}, {"applycost", ApplyCost}, {"time", openingHours()}, {"minmoney", MinMoney}}},
      {"data", ValueMap{{"score", day.score}, {"games", day.games}, {"isapply", day.applied ? 1 : 0}}},
      {"firstfee", FirstFee},
      {"piclobby", web + LobbyPicture},
      {"picshare", web + LobbyPicture},
      {"picrule", web + RulePicture},
      {"newpicrule", web + RulePicture},
  };
}

// With the beans that he has for it.
ValueMap shortOfBeans(int code, const char* reason, int64_t beans) {
  return refusal(code, reason, {{"minmoney", std::to_string(MinMoney)}, {"money", std::to_string(beans)}});
}

ValueMap apply(Call& call) {
  Account& player = *call.player;
  Day day = dayOf(player);
  if (day.applied) return refusal(AppliedAlready, "您今天已经报过名了");
  const int64_t spendable = call.world.spendableBeans(player);
  if (spendable < ApplyCost) return shortOfBeans(TooFewBeansToApply, "您的游戏豆不足以支付报名费", spendable);
  player.beans -= ApplyCost;
  day.applied = true;
  save(player, day);
  return {{"applycost", ApplyCost}};
}

ValueMap join(Call& call) {
  const Account& player = *call.player;
  const Day day = dayOf(player);
  if (!day.applied) return refusal(NotApplied, "请先报名今天的比赛");
  if (day.games >= TotalGames) return refusal(GamesDone, "今日比赛局数已满，请明天再来");
  if (player.beans < MinMoney) return shortOfBeans(TooFewBeansToJoin, "您的游戏豆不足以进入比赛", player.beans);
  return {{"roominfo", describeRoom(mobileFeeRoom())}};
}

ValueMap changeTable(Call& call) {
  const ValueMap joined = join(call);
  if (joined.contains("code")) return joined;
  return {{"roomid", mobileFeeRoom().roomid}, {"tableid", 0}, {"seatid", 0}};
}

struct Standing {
  const Account* account;
  Day day;
};

// Those who have played today, best first.
std::vector<Standing> standings(Accounts& accounts) {
  std::vector<Standing> list;
  for (const uint64_t id : accounts.ids()) {
    const Account* account = accounts.find(id);
    if (!account) continue;
    if (const Day day = dayOf(*account); day.games > 0) list.push_back({account, day});
  }
  std::ranges::stable_sort(list, [](const Standing& a, const Standing& b) { return a.day.score > b.day.score; });
  return list;
}

ValueMap rankedUser(const Standing& standing, int rank) {
  const Account& account = *standing.account;
  return {{"rank", rank},         {"score", standing.day.score}, {"userid", account.id},
          {"nick", account.nick}, {"face", account.face},        {"avatar", config::getFaceAvatarName(account.face)}};
}

ValueMap rankInfo(Call& call) {
  const std::vector<Standing> list = standings(call.world.accounts);
  const int totalPages = static_cast<int>((list.size() + PageSize - 1) / PageSize);
  const int page = std::clamp(static_cast<int>(call.number("page")), 1, std::max(totalPages, 1));
  ValueList users;
  for (size_t i = (page - 1) * PageSize; i < std::min(list.size(), page * PageSize); ++i) {
    users.push_back(rankedUser(list[i], static_cast<int>(i) + 1));
  }
  const auto mine = std::ranges::find(list, call.player, &Standing::account);
  const Day day = dayOf(*call.player);
  const int rank = mine == list.end() ? -1 : static_cast<int>(mine - list.begin()) + 1;
  // Unranked, he is short of the last one listed.
  const int64_t gap = rank < 0 && !list.empty() ? std::max<int64_t>(list.back().day.score - day.score + 1, 1) : 0;
  return {{"freshtime", FreshSeconds},
          {"score", day.score},
          {"rank", rank},
          {"scoregrep", gap},
          {"fee", 0},
          {"games", day.games},
          {"page", page},
          {"totalpage", totalPages},
          {"users", users}};
}

// A hand in the match's room is one of the day's games; the table hears of the day's progress.
void countHand(World& world, Account& player, const FinishedHand& hand) {
  if (hand.room.roomtype != MobileFeeRoomType) return;
  Day day = dayOf(player);
  ++day.games;
  day.score += hand.score;
  save(player, day);
  NTFMobileFeeSchedule schedule;
  schedule.set_round_all(TotalGames);
  schedule.set_round_idx(day.games);
  schedule.set_curr_score(static_cast<int32_t>(day.score));
  world.push(player.id, schedule);
}

}  // namespace

void addMobileFeeRoutes(Routes& routes) {
  routes.forPlayer["/mobilefee/lobbyinfo"] = lobbyInfo;
  routes.forPlayer["/mobilefee/apply"] = apply;
  routes.forPlayer["/mobilefee/join/v2"] = join;
  routes.forPlayer["/mobilefee/changetable"] = changeTable;
  routes.forPlayer["/mobilefee/rankinfo"] = rankInfo;
  routes.pictures[LobbyPicture] = "mobilefee/lobby.png";
  routes.pictures[RulePicture] = "mobilefee/rule.png";
  routes.afterHand.push_back(countHand);
}

}  // namespace server

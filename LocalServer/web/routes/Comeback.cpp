// The comeback activity: seven days from the day on which the player came back after an absence, four groups of
// rewards. A gift at once; a login day for each day on which he came; three tasks counted from the hands that he
// finishes at the tables; and a trial membership card once he has come on three days. Each reward is claimed once;
// afterwards the activity is over.

#include <map>

#include "Engine/core/Log.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Welfare.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr const char* Feature = "comeback";
constexpr int Days = 7;
constexpr int ActivityOver = 4100;
constexpr int NoSuchTask = 4101;
constexpr int NotDue = 4102;
constexpr int AlreadyClaimed = 4103;

enum Group { Gift = 1, LoginDays = 2, Tasks = 3, TrialMember = 4 };
enum Status { Unfinished = 0, Claimable = 1, Claimed = 2 };
// Where a task's button leads: quick start, as the inner link of a game with any play type.
constexpr int InnerLink = 3;
constexpr const char* GameLink = "2";
constexpr int QuickEnterAny = -2;
constexpr int TrialLoginDays = 3;

// What a task counts, from the hands and the days.
enum Counts { Nothing, DaysCome, HandsPlayed, HandsWon, FirstPlaces };

struct Task {
  int id;
  const char* title;
  Counts counts;
  int target;
  std::map<int, int64_t> awards;
};

struct GroupOf {
  Group type;
  const char* title;
  const char* desc;
  std::vector<Task> tasks;
};

const std::vector<GroupOf>& groups() {
  static const std::vector<GroupOf> all{
      {Gift,
       "回归礼包",
       "欢迎回来，礼包立即可领",
       {{101, "回归礼包", Nothing, 0, {{prop::Beans, 20000}, {prop::Horn, 2}}}}},
      {LoginDays,
       "七日登录",
       "每登录一天可领一天的奖励",
       {{201, "第1天", DaysCome, 1, {{prop::Beans, 2000}}},
        {202, "第2天", DaysCome, 2, {{prop::Beans, 3000}}},
        {203, "第3天", DaysCome, 3, {{prop::Beans, 4000}, {prop::SignInCard, 1}}},
        {204, "第4天", DaysCome, 4, {{prop::Beans, 5000}}},
        {205, "第5天", DaysCome, 5, {{prop::Beans, 6000}}},
        {206, "第6天", DaysCome, 6, {{prop::Beans, 8000}}},
        {207, "第7天", DaysCome, 7, {{prop::Beans, 10000}, {prop::KickCard, 1}}}}},
      {Tasks,
       "回归任务",
       "在牌桌上完成任务领奖励",
       {{301, "完成对局", HandsPlayed, 3, {{prop::Beans, 5000}}},
        {302, "赢得对局", HandsWon, 2, {{prop::Beans, 8000}}},
        {303, "拿到头科", FirstPlaces, 1, {{prop::Beans, 10000}, {prop::Horn, 1}}}}},
      {TrialMember,
       "试用会员",
       "登录满三天送试用会员",
       {{401, "累计登录3天", DaysCome, TrialLoginDays, {{prop::TrialMembership, 1}}}}},
  };
  return all;
}

// The stored state: the first day, the days come, the hands counted and the rewards claimed.
struct State {
  int64_t firstDay = -1;
  std::vector<int64_t> daysCome;
  std::map<Counts, int> counted;
  std::vector<int> claimed;
  int64_t poppedDay = -1;
};

State stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end()) return {};
  const engine::Value& value = stored->second;
  State state{.firstDay = value["first"].asInt64(), .poppedDay = value["popped"].asInt64()};
  for (const engine::Value& day : value["days"].asList()) state.daysCome.push_back(day.asInt64());
  for (const engine::Value& id : value["claimed"].asList()) state.claimed.push_back(id.asInt());
  for (const Counts kind : {HandsPlayed, HandsWon, FirstPlaces}) {
    state.counted[kind] = value["hands"][std::to_string(kind)].asInt();
  }
  return state;
}

void keep(Account& account, const State& state) {
  ValueList days;
  for (const int64_t day : state.daysCome) days.emplace_back(day);
  ValueList claimed;
  for (const int id : state.claimed) claimed.emplace_back(id);
  ValueMap hands;
  for (const auto& [kind, count] : state.counted) hands[std::to_string(kind)] = count;
  account.features[Feature] = ValueMap{
      {"first", state.firstDay}, {"days", days}, {"claimed", claimed}, {"hands", hands}, {"popped", state.poppedDay}};
}

bool runs(const State& state, int64_t day) { return state.firstDay >= 0 && day < state.firstDay + Days; }

int progressOf(const State& state, const Task& task) {
  if (task.counts == Nothing) return 0;
  if (task.counts == DaysCome) return static_cast<int>(state.daysCome.size());
  const auto counted = state.counted.find(task.counts);
  return counted == state.counted.end() ? 0 : counted->second;
}

int statusOf(const State& state, const Task& task) {
  if (std::ranges::find(state.claimed, task.id) != state.claimed.end()) return Claimed;
  return progressOf(state, task) >= task.target ? Claimable : Unfinished;
}

bool anyClaimable(const State& state) {
  for (const GroupOf& group : groups()) {
    for (const Task& task : group.tasks) {
      if (statusOf(state, task) == Claimable) return true;
    }
  }
  return false;
}

// "%Y-%m-%d %H:%M:%S" of a day's start, or of its last second.
std::string timeOf(int64_t day, bool endOfDay) {
  return membership::dateOf(day) + (endOfDay ? " 23:59:59" : " 00:00:00");
}

ValueMap taskOf(const State& state, const GroupOf& group, const Task& task) {
  ValueList awards;
  for (const auto& [propId, count] : task.awards) awards.push_back(ValueMap{{"awardid", propId}, {"awardnum", count}});
  const int progress = progressOf(state, task);
  ValueMap item{
      {"taskid", task.id},
      {"rewardstatus", statusOf(state, task)},
      {"progress", std::min(progress, task.target)},
      {"target", group.type == Tasks ? task.target : 0},
      {"extratag", group.type == LoginDays && task.target == progress ? 1 : 0},
      {"tasktitle", task.title},
      {"extradesc", group.type == TrialMember ? "试用会员卡在“我的道具”里使用，使用后7天内享受会员特权。" : ""},
      {"awardlist", awards},
      {"contenttype", 0},
      {"content", ""},
      {"fstlevel", 0},
      {"sndlevel", 0},
      {"extra", ""}};
  if (group.type == Tasks) {
    item["contenttype"] = InnerLink;
    item["content"] = GameLink;
    item["fstlevel"] = QuickEnterAny;
  }
  return item;
}

ValueMap info(Call& call) {
  Account& player = *call.player;
  State state = stateOf(player);
  const int64_t today = membership::today();
  // The activity is for a player who comes back after an absence: it starts on the day of his return.
  if (state.firstDay < 0) state.firstDay = welfare::visitsOf(player).back;
  const bool afterLogin = call.number("islogin") == 1;
  if (!runs(state, today)) return refusal(ActivityOver, afterLogin ? "" : "回归活动已经结束了");
  if (std::ranges::find(state.daysCome, today) == state.daysCome.end()) state.daysCome.push_back(today);

  const bool pops = afterLogin && state.poppedDay != today && anyClaimable(state);
  if (pops) state.poppedDay = today;
  keep(player, state);

  ValueList list;
  for (const GroupOf& group : groups()) {
    ValueList tasks;
    for (const Task& task : group.tasks) tasks.push_back(taskOf(state, group, task));
    list.push_back(
        ValueMap{{"tasktype", group.type}, {"iteamtitle", group.title}, {"desc", group.desc}, {"tasklist", tasks}});
  }
  return {{"showstatus", 1},
          {"popstatus", pops ? 1 : 0},
          {"begintime", timeOf(state.firstDay, false)},
          {"endtime", timeOf(state.firstDay + Days - 1, true)},
          {"alltasklist", list}};
}

int64_t& holding(Account& account, int propId) {
  if (propId == prop::Beans) return account.beans;
  if (propId == prop::Coins) return account.coins;
  return account.prop(propId);
}

// The claim and its reward are saved together, by the route's one save of the account.
ValueMap reward(Call& call) {
  Account& player = *call.player;
  State state = stateOf(player);
  if (!runs(state, membership::today())) return refusal(ActivityOver, "回归活动已经结束了");
  const int64_t type = call.number("tasktype");
  const int64_t id = call.number("taskid");
  const auto group = std::ranges::find(groups(), type, [](const GroupOf& g) { return int64_t{g.type}; });
  if (group == groups().end()) return refusal(NoSuchTask, "没有这个任务");
  const auto task = std::ranges::find(group->tasks, id, [](const Task& t) { return int64_t{t.id}; });
  if (task == group->tasks.end()) return refusal(NoSuchTask, "没有这个任务");
  const int status = statusOf(state, *task);
  if (status == Claimed) return refusal(AlreadyClaimed, "奖励已经领取过了");
  if (status != Claimable) return refusal(NotDue, "任务还没有完成哦");

  ValueList changes;
  for (const auto& [propId, count] : task->awards) {
    int64_t& held = holding(player, propId);
    held += count;
    changes.push_back(ValueMap{{"propid", propId}, {"propchg", count}, {"propnum", held}});
  }
  state.claimed.push_back(task->id);
  keep(player, state);
  return {{"proplist", changes}};
}

// Hands count while the activity runs: each finished one, each won, each in first place.
void countHand(World& world, Account& player, const FinishedHand& hand) {
  if (hand.escaped) return;
  State state = stateOf(player);
  if (!runs(state, membership::today())) return;
  ++state.counted[HandsPlayed];
  if (hand.won) ++state.counted[HandsWon];
  if (hand.place == 1) ++state.counted[FirstPlaces];
  keep(player, state);
  if (!world.accounts.save(player)) engine::log::error("the comeback tasks' count is not kept");
}

}  // namespace

void addComebackRoutes(Routes& routes) {
  routes.forPlayer["/task/backuser/info"] = info;
  routes.forPlayer["/task/backuser/reward"] = reward;
  routes.afterHand.push_back(countHand);
}

}  // namespace server

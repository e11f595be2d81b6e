// The day's tasks, counted from the hands finished at this server, and the free-bean offers of the welfare page.
// Every reward is paid from the tables below, once: a claim that comes again is refused.

#include <algorithm>

#include "LocalServer/state/Credentials.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Payments.h"
#include "LocalServer/web/routes/Welfare.h"
#include "config/Props.h"

namespace server {
namespace {

namespace vip = membership;

constexpr const char* Feature = "tasks";

constexpr int NoSuchTask = 2501;
constexpr int NotDone = 2502;
constexpr int AlreadyTaken = 2503;
constexpr int MembersOnly = 2504;
constexpr int OfferTaken = 2505;
constexpr int NotCharged = 2506;
constexpr int TrialNotEarned = 2507;

// The kinds of task that the client tells apart.
enum Kind { PlayHands = 1, WinHands = 2 };
enum List { GameTasks = 0, MemberTasks = 2 };

struct Task {
  int id;
  int list;
  int kind;
  const char* desc;
  int total;
  int64_t beans;
  int vippoint;
  const char* button;
  const char* extra;
};

constexpr Task Tasks[] = {
    {101, GameTasks, PlayHands, "每日对局", 1, 500, 0, "去完成", ""},
    {102, GameTasks, PlayHands, "对局达人", 5, 2000, 0, "去完成", ""},
    {103, GameTasks, WinHands, "每日胜局", 3, 1500, 0, "去完成", ""},
    {201, MemberTasks, PlayHands, "会员对局", 3, 3000, 10, "去完成", "会员专享"},
    {202, MemberTasks, WinHands, "会员胜局", 5, 6000, 20, "去完成", "会员专享"},
};

// The free-bean offers, by the ids of the client's rows.
enum Offer {
  Upgrade = 1001,
  Bind = 1002,
  InviteCode = 1003,
  SignIn = 1004,
  Share = 1005,
  Charge = 1006,
  GameTask = 1007,
  WeekTrial = 1008,
  InviteShare = 1010,
  Weibo = 1013,
};
// The offers' "status".
constexpr int Open = 0;
constexpr int Taken = 1;
constexpr int Ready = 2;      // The charge offer, once the player has paid today.
constexpr int Claimable = 1;  // The week trial, once it is earned.

constexpr int64_t ShareBeans = 2000;
constexpr int64_t ChargeBeans = 3000;
constexpr int64_t UpgradeBeans = 5000;
constexpr int64_t BindBeans = 3000;
constexpr int64_t InviteShareBeans = 5000;
constexpr int64_t TaskBeans = 500;
// The member day, and the hands that earn its trial.
constexpr int MemberWeekday = 2;  // Wednesday, from Monday as 0.
constexpr int TrialHands = 20;

// What the player has done today. A new day starts from nothing.
struct Day {
  int64_t day = 0;
  int played = 0;
  int won = 0;
  std::vector<int> taken;  // Task ids whose rewards were paid.
  bool shared = false;
  bool chargeTaken = false;
  bool trialTaken = false;
};

Day dayOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  const int64_t today = vip::today();
  if (stored == account.features.end() || stored->second["day"].asInt64() != today) return {.day = today};
  const engine::Value& value = stored->second;
  Day day{.day = today,
          .played = value["played"].asInt(),
          .won = value["won"].asInt(),
          .shared = value["shared"].asBool(),
          .chargeTaken = value["chargeTaken"].asBool(),
          .trialTaken = value["trialTaken"].asBool()};
  for (const engine::Value& id : value["taken"].asList()) day.taken.push_back(id.asInt());
  return day;
}

void save(Account& account, const Day& day) {
  ValueList taken;
  for (const int id : day.taken) taken.push_back(id);
  account.features[Feature] = ValueMap{{"day", day.day},
                                       {"played", day.played},
                                       {"won", day.won},
                                       {"taken", taken},
                                       {"shared", day.shared},
                                       {"chargeTaken", day.chargeTaken},
                                       {"trialTaken", day.trialTaken}};
}

int progressOf(const Task& task, const Day& day) { return task.kind == WinHands ? day.won : day.played; }
bool isTaken(const Day& day, int id) { return std::ranges::find(day.taken, id) != day.taken.end(); }

ValueMap taskInfo(const Task& task, const Day& day) {
  return {{"id", task.id},
          {"type", task.kind},
          {"desc", task.desc},
          {"status", isTaken(day, task.id) ? 1 : 0},
          {"total", task.total},
          {"num", std::min(progressOf(task, day), task.total)},
          {"reward", ValueMap{{std::to_string(prop::Beans), task.beans}}},
          {"vippoint", task.vippoint},
          {"charmpoint", 0},
          {"buttonname", task.button},
          {"additionalinfo", task.extra}};
}

// The totals that the client takes as they stand.
ValueMap listOf(const Account& account, int list) {
  const Day day = dayOf(account);
  ValueList tasks;
  for (const Task& task : Tasks) {
    if (task.list == list) tasks.push_back(taskInfo(task, day));
  }
  return {{"tasks", tasks},
          {"vippoint", vip::growthOf(vip::stateOf(account), vip::today())},
          {"charmpoint", account.figure("charm")}};
}

ValueMap claim(Call& call, int list) {
  Account& player = *call.player;
  const int id = static_cast<int>(call.number("id"));
  const auto task = std::ranges::find_if(Tasks, [&](const Task& t) { return t.id == id && t.list == list; });
  if (task == std::end(Tasks)) return refusal(NoSuchTask, "没有这个任务");
  if (list == MemberTasks && !vip::isCurrent(vip::stateOf(player), vip::today())) {
    return refusal(MembersOnly, "成为会员才能领取会员任务奖励");
  }
  Day day = dayOf(player);
  if (isTaken(day, id)) return refusal(AlreadyTaken, "任务奖励已经领取过了");
  if (progressOf(*task, day) < task->total) return refusal(NotDone, "任务还没有完成哦");
  day.taken.push_back(id);
  save(player, day);
  player.beans += task->beans;
  if (task->vippoint > 0) vip::addGrowth(player, task->vippoint);
  ValueMap reply = listOf(player, list);
  reply["reward"] = ValueMap{{std::to_string(prop::Beans), task->beans}};
  return reply;
}

void countHand(World&, Account& player, const FinishedHand& hand) {
  if (hand.escaped) return;
  Day day = dayOf(player);
  ++day.played;
  if (hand.won) ++day.won;
  save(player, day);
}

int weekdayOf(int64_t day) { return static_cast<int>((day + 3) % 7); }

bool trialEarned(const Account& account, const Day& day) {
  return weekdayOf(day.day) == MemberWeekday && day.played >= TrialHands && !day.trialTaken;
}

ValueMap offer(int id, int status, int64_t money) { return {{"id", id}, {"status", status}, {"money", money}}; }

ValueMap freeMoney(Call& call) {
  const Account& player = *call.player;
  const Day day = dayOf(player);
  const bool guest = player.name.empty();
  ValueList offers;
  if (guest) offers.push_back(offer(Upgrade, Open, UpgradeBeans));
  if (!guest && credentials::mobileOf(player).empty()) offers.push_back(offer(Bind, Open, BindBeans));
  offers.push_back(offer(InviteCode, welfare::hasEnteredInviteCode(player) ? Taken : Open, welfare::InviteeBeans));
  offers.push_back(offer(InviteShare, Open, InviteShareBeans));
  const vip::State membership = vip::stateOf(player);
  if (!vip::isCurrent(membership, day.day) && !membership.wasTrial) {
    offers.push_back(offer(WeekTrial, trialEarned(player, day) ? Claimable : Open, 0));
  }
  offers.push_back(offer(SignIn, welfare::hasSignedToday(player) ? Taken : Open, welfare::signInBeans(player)));
  offers.push_back(offer(Share, day.shared ? Taken : Open, ShareBeans));
  const int charge = day.chargeTaken ? Taken : payments::paidOn(player, day.day) ? Ready : Open;
  offers.push_back(offer(Charge, charge, ChargeBeans));
  offers.push_back(offer(GameTask, Open, TaskBeans));
  offers.push_back(offer(Weibo, Open, 0));
  return {{"frees", offers}};
}

ValueMap shareReward(Call& call) {
  Day day = dayOf(*call.player);
  if (day.shared) return refusal(OfferTaken, "今日已领取分享奖励！");
  day.shared = true;
  save(*call.player, day);
  call.player->beans += ShareBeans;
  return {{"money", ShareBeans}};
}

ValueMap chargeReward(Call& call) {
  Day day = dayOf(*call.player);
  if (day.chargeTaken) return refusal(OfferTaken, "今日已领取充值奖励！");
  if (!payments::paidOn(*call.player, day.day)) return refusal(NotCharged, "今日还没有充值哦");
  day.chargeTaken = true;
  save(*call.player, day);
  call.player->beans += ChargeBeans;
  return {{"money", ChargeBeans}};
}

ValueMap weekTrial(Call& call) {
  Account& player = *call.player;
  Day day = dayOf(player);
  if (!trialEarned(player, day)) return refusal(TrialNotEarned, "周三完成20局游戏任务才能领取哦");
  if (!vip::startTrial(player)) return refusal(TrialNotEarned, "您已经体验过会员了");
  day.trialTaken = true;
  save(player, day);
  return {{"vipinfo", vip::infoOf(player)}};
}

}  // namespace

void addTaskRoutes(Routes& routes) {
  routes.forPlayer["/task/info/v2"] = [](Call& call) { return listOf(*call.player, GameTasks); };
  routes.forPlayer["/task/vip/info"] = [](Call& call) { return listOf(*call.player, MemberTasks); };
  routes.forPlayer["/task/reward/v2"] = [](Call& call) { return claim(call, GameTasks); };
  routes.forPlayer["/task/vip/reward"] = [](Call& call) { return claim(call, MemberTasks); };
  routes.forPlayer["/freemoney/info"] = freeMoney;
  routes.forPlayer["/freemoney/share"] = shareReward;
  routes.forPlayer["/freemoney/purchase"] = chargeReward;
  routes.forPlayer["/reward/weekvip"] = weekTrial;
  routes.afterHand.push_back(countHand);
}

}  // namespace server

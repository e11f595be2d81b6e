/*
 * Fetches task lists and claims task rewards, for ordinary and VIP tasks, and handles the
 * free-money offers with their share, purchase and comment rewards. Information is fetched with
 * get and rewards are claimed with post. The ordinary and VIP commands differ in path but share
 * TaskResult and TaskRewardResult, so one pair of readers serves both.
 */
#include "web/operations/Command.h"
#include "web/results/Task.h"

using namespace CommonParser;

// Sent as sharetype by both the bankrupt config request and the bankrupt reward request, which
// keeps the two on the same share type.
constexpr int kBankruptShareType = 2;

// {"1001": 500} is 500 of prop 1001.
static std::vector<TASKREWARD> parseRewards(JsonView json) {
  std::vector<TASKREWARD> rewards;
  // The prop id is the member's key, so it has to be turned from text into a number. An empty
  // object gives an empty list.
  for (const auto& [propid, num] : json.members()) rewards.push_back({leadingNumber(propid), num.asInt()});
  return rewards;
}

static void read(JsonView json, TASKITEM& task) {
  json("id", task.id)("type", task.type)("desc", task.desc)("status", task.status)("total", task.total);
  // parseRewards is passed as the converter because reward is an object keyed by prop id rather
  // than an array of entries.
  json("num", task.num)("reward", task.rewards, parseRewards)("vippoint", task.vippoint)("charmpoint", task.charmpoint);
  json("buttonname", task.buttonname)("iconurl", task.iconurl)("packageandr", task.packageandr);
  json("packageios", task.packageios)("downloadandr", task.downloadandr)("downloadios", task.downloadios);
  json("additionalinfo", task.additionalinfo);
}

static void read(JsonView json, TaskResult& result) {
  json("tasks", result.items)("vippoint", result.vippoint)("charmpoint", result.charmpoint);
}

// The reply to a claim is read for the same tasks and points as the list request, plus the reward
// itself, so a caller can refresh its list from it.
static void read(JsonView json, TaskRewardResult& result) {
  // The cast selects the TaskResult overload; without it the call would resolve to this same
  // function and never return.
  read(json, static_cast<TaskResult&>(result));
  json("reward", result.rewards, parseRewards);
}

static void read(JsonView json, QVGETMONETITENINFO& offer) {
  json("id", offer.id)("status", offer.status)("money", offer.money);
}

static void read(JsonView json, GetMoneyResult& result) { json("frees", result.items); }
static void read(JsonView json, FreeMoneyResult& result) { json("money", result.money); }

static void read(JsonView json, FreeMoneyBrokeCfgResult& result) {
  json("proplist", result.proplist, parseWidePropChange);
}

using TaskInfoCommand = Command<"/task/info/v2", TaskResult>;
using VipTaskInfoCommand = Command<"/task/vip/info", TaskResult>;
using TaskRewardCommand = Command<"/task/reward/v2", TaskRewardResult>;
using VipTaskRewardCommand = Command<"/task/vip/reward", TaskRewardResult>;
using GetMoneyCommand = Command<"/freemoney/info", GetMoneyResult>;
using ShareRewardsCommand = Command<"/freemoney/share", ShareRewardsResult>;
using ChargeRewardsCommand = Command<"/freemoney/purchase", ChargeRewardsResult>;
using GoodCommonCommand = Command<"/freemoney/comment/purchase", GoodCommonResult>;
using FreeMoneyBrokeCfgCommand = Command<"/share/bankrupt/cfg", FreeMoneyBrokeCfgResult>;
using FreeMoneyBrokeRewardCommand = Command<"/share/bankrupt/reward", FreeMoneyBrokeRewardResult>;

bool WebManager::doGetTaskInfo(WebCallback<TaskResult> done) { return get<TaskInfoCommand>({}, done); }

bool WebManager::doGetVipTaskInfo(WebCallback<TaskResult> done) { return get<VipTaskInfoCommand>({}, done); }

bool WebManager::doGetTaskReward(int id, WebCallback<TaskRewardResult> done) {
  return post<TaskRewardCommand>({{"id", id}}, done);
}

bool WebManager::doGetVipTaskReward(int id, WebCallback<TaskRewardResult> done) {
  return post<VipTaskRewardCommand>({{"id", id}}, done);
}

bool WebManager::doGetFreeMoney(WebCallback<GetMoneyResult> done) { return get<GetMoneyCommand>({}, done); }

bool WebManager::doGetShareRewards(WebCallback<ShareRewardsResult> done) { return post<ShareRewardsCommand>({}, done); }

bool WebManager::doGetChargeRewards(WebCallback<ChargeRewardsResult> done) {
  return post<ChargeRewardsCommand>({}, done);
}

bool WebManager::doGoodCommon(WebCallback<GoodCommonResult> done) { return post<GoodCommonCommand>({}, done); }

bool WebManager::doGetFreeMoneyBrokeCfg(WebCallback<FreeMoneyBrokeCfgResult> done) {
  return get<FreeMoneyBrokeCfgCommand>({{"sharetype", kBankruptShareType}}, done);
}

bool WebManager::doGetFreeMoneyBrokeReward(WebCallback<FreeMoneyBrokeRewardResult> done) {
  return post<FreeMoneyBrokeRewardCommand>({{"sharetype", kBankruptShareType}}, done);
}

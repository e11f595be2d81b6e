// The family's weekly welfare: the glory of a week reaches step rewards and, beyond the last step, mystery boxes.
// When a week closes, the members whose contribution of that week met the owner's condition may claim its rewards
// once. Steps, boxes and the range of the condition are the server's (docs/family.md).

#include <algorithm>

#include "LocalServer/web/routes/FamilyReplies.h"
#include "config/Props.h"

namespace server {
namespace {

using namespace family;

constexpr const char* WelfareKey = "welfare";
constexpr const char* WelfarePicturePath = "/family/pictures/welfare.png";

// Refusals.
constexpr int NoLongerInFamily = 2640;
constexpr int NoRewardNotStale = 2654;
constexpr int RewardStale = 2650;
constexpr int NotTheOwner = 2655;
constexpr int BadCondition = 2656;

enum Week { ThisWeek = 1, LastWeek = 2 };
enum RewardStatus { NotClaimable = 0, Claimable = 1, Claimed = 2 };

struct Reward {
  int prop;
  int64_t count;
};

struct Step {
  int64_t glory;
  std::vector<Reward> rewards;
};

const std::vector<Step>& steps() {
  static const std::vector<Step> list{
      {1000, {{prop::Beans, 2000}}},
      {3000, {{prop::Beans, 5000}, {prop::Horn, 1}}},
      {6000, {{prop::Beans, 10000}}},
      {10000, {{prop::Beans, 20000}, {prop::Horn, 2}}},
  };
  return list;
}
constexpr int64_t GloryPerBox = 5000;
const Reward BoxContent{prop::Beans, 50000};

constexpr int64_t LeastCondition = 10;
constexpr int64_t MostCondition = 5000;
constexpr int64_t FirstCondition = 10;

// The condition that the owner set, the week in which he last set it, and the one in force before that week; the
// members who have claimed, with the week they claimed.
struct Welfare {
  int64_t condition = FirstCondition;
  int64_t setInWeek = 0;
  int64_t before = FirstCondition;
  ValueMap claimed;
};

Welfare welfareOf(const Family& family) {
  if (!family.extra.contains(WelfareKey)) return {};
  const engine::Value kept = family.extra.at(WelfareKey);
  return {.condition = kept["condition"].asInt64(),
          .setInWeek = kept["setinweek"].asInt64(),
          .before = kept["before"].asInt64(),
          .claimed = kept["claimed"].asMap()};
}

void keep(Family& family, const Welfare& welfare) {
  family.extra.insert_or_assign(WelfareKey, ValueMap{{"condition", welfare.condition},
                                                     {"setinweek", welfare.setInWeek},
                                                     {"before", welfare.before},
                                                     {"claimed", welfare.claimed}});
}

// The condition that held at the end of last week.
int64_t lastWeeksCondition(const Welfare& welfare, int64_t week) {
  return welfare.setInWeek < week ? welfare.condition : welfare.before;
}

std::vector<Reward> rewardsFor(int64_t glory) {
  std::map<int, int64_t> totals;
  for (const Step& step : steps()) {
    if (glory < step.glory) continue;
    for (const Reward& reward : step.rewards) totals[reward.prop] += reward.count;
  }
  const int64_t highest = steps().back().glory;
  if (glory >= highest) totals[BoxContent.prop] += (glory - highest) / GloryPerBox * BoxContent.count;
  std::vector<Reward> list;
  for (const auto& [prop, count] : totals) {
    if (count > 0) list.push_back({prop, count});
  }
  return list;
}

ValueList rewardList(const std::vector<Reward>& rewards) {
  ValueList list;
  for (const Reward& reward : rewards) list.push_back(ValueMap{{"propid", reward.prop}, {"propnum", reward.count}});
  return list;
}

int statusOf(const Family& family, const FamilyMember& member, const Welfare& welfare, int64_t week) {
  if (welfare.claimed.contains(std::to_string(member.id)) &&
      welfare.claimed.at(std::to_string(member.id)).asInt64() == week) {
    return Claimed;
  }
  const bool met = member.lastWeekPoints >= lastWeeksCondition(welfare, week);
  return met && !rewardsFor(family.lastWeekGlory).empty() ? Claimable : NotClaimable;
}

ValueMap weekRecord(Call& call, Families& families, const Family& family, const FamilyMember& member, int type) {
  const Welfare welfare = welfareOf(family);
  const int64_t week = families.week();
  const int64_t glory = type == LastWeek ? family.lastWeekGlory : family.weekGlory;
  ValueList stepList;
  for (const Step& step : steps()) {
    ValueList rewards;
    for (const Reward& reward : step.rewards)
      rewards.push_back(ValueMap{{"propid", reward.prop}, {"propnum", reward.count}});
    stepList.push_back(ValueMap{{"welfarepoint", step.glory}, {"rewardlist", rewards}});
  }
  const int64_t condition = type == LastWeek ? lastWeeksCondition(welfare, week) : welfare.condition;
  return {{"type", type},
          {"welfarepoint", glory},
          {"rewardstatus", type == LastWeek ? statusOf(family, member, welfare, week) : NotClaimable},
          {"url", call.world.webAddress + WelfarePicturePath},
          {"totalrewardinfolist", rewardList(rewardsFor(glory))},
          {"steprewardlist", stepList},
          {"extrarewardlist", ValueMap{{"stepwelfarepoint", GloryPerBox},
                                       {"extradesc", "超10000部分每5000点得一个神秘礼盒"},
                                       {"rewardlist", rewardList({BoxContent})}}},
          {"conditioninfo", ValueMap{{"rewarduserpoint", condition},
                                     {"minuserpoint", LeastCondition},
                                     {"maxuserpoint", MostCondition},
                                     {"desc", "每周贡献达到领取条件的成员，下周可领取本周福利"}}}};
}

ValueMap info(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player, NoLongerInFamily);
  if (!mine.family) return mine.refusal;
  const int type = call.number("type") == LastWeek ? LastWeek : ThisWeek;
  ValueMap reply = weekRecord(call, families, *mine.family, *mine.member, type);
  families.save();
  return reply;
}

// Only the owner sets it, within the range; it holds from this week on.
ValueMap condition(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player, NoLongerInFamily);
  if (!mine.family) return mine.refusal;
  if (mine.member->authority != Owner) return refusal(NotTheOwner, "只有族长才能设置领取条件");
  const std::string text = call.text("rewarduserpoint");
  const int64_t points = call.number("rewarduserpoint");
  if (text.empty() || std::to_string(points) != text || points < LeastCondition || points > MostCondition) {
    return refusal(BadCondition,
                   "请输入" + std::to_string(LeastCondition) + "-" + std::to_string(MostCondition) + "间的数值");
  }
  Welfare welfare = welfareOf(*mine.family);
  if (welfare.setInWeek < families.week()) welfare.before = welfare.condition;
  welfare.condition = points;
  welfare.setInWeek = families.week();
  keep(*mine.family, welfare);
  families.log(*mine.family, {.kind = WithValue,
                              .content1 = "把福利领取条件设为",
                              .value = "周贡献" + std::to_string(points),
                              .user = call.player->id,
                              .userNick = call.player->nick});
  families.save();
  return {};
}

ValueMap claim(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Membership mine = membershipOf(families, player, RewardStale);
  if (!mine.family) return mine.refusal;
  Welfare welfare = welfareOf(*mine.family);
  const int status = statusOf(*mine.family, *mine.member, welfare, families.week());
  if (status == Claimed) return refusal(NoRewardNotStale, "上周福利已经领取过了");
  if (status != Claimable) return refusal(NoRewardNotStale, "您没有达到领取条件");
  ValueList changes;
  for (const Reward& reward : rewardsFor(mine.family->lastWeekGlory)) {
    int64_t& held = reward.prop == prop::Beans   ? player.beans
                    : reward.prop == prop::Coins ? player.coins
                                                 : player.prop(reward.prop);
    held += reward.count;
    changes.push_back(ValueMap{{"propid", reward.prop}, {"propchg", reward.count}, {"propnum", held}});
  }
  welfare.claimed.insert_or_assign(std::to_string(player.id), families.week());
  keep(*mine.family, welfare);
  families.log(*mine.family, {.content1 = "领取了上周的家族福利", .user = player.id, .userNick = player.nick});
  families.save();
  return {{"rewardlist", changes}};
}

}  // namespace

void addFamilyWelfareRoutes(Routes& routes) {
  routes.forPlayer["/family/welfare/info"] = info;
  routes.forPlayer["/family/welfare/condition"] = condition;
  routes.forPlayer["/family/welfare/reward"] = claim;
}

}  // namespace server

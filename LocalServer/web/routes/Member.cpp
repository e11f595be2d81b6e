// The member levels and what they bring, a player's membership, the weekly gift bag, and the gold pig of a trial
// member.

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server {
namespace {

namespace vip = membership;

constexpr int NotAMember = 1601;
constexpr int BagTaken = 1602;
constexpr int NeverTrial = 1603;
constexpr int NotYetFull = 1604;
constexpr int PigEmpty = 1605;

ValueMap entryOf(int privilegeId, const vip::Figure& figure) {
  return {{"privilegeid", privilegeId},
          {"money", figure.money},
          {"times", figure.times},
          {"per", figure.per},
          {"discount", 0}};
}

ValueList propsOf(const std::map<int, int64_t>& props) {
  ValueList list;
  for (const auto& [id, count] : props) list.push_back(ValueMap{{"id", id}, {"num", count}});
  return list;
}

ValueMap configuration(Call& call) {
  ValueList levels;
  for (int level = 1; level <= vip::Levels; ++level) {
    ValueList entries;
    for (const vip::Privilege privilege : {vip::ReliefBonus, vip::PurchaseBonus, vip::SignInBonus}) {
      entries.push_back(entryOf(privilege, vip::figureOf(level, privilege)));
    }
    const vip::Figure bag = vip::figureOf(level, vip::GiftBag);
    ValueMap bagEntry = entryOf(vip::GiftBag, bag);
    bagEntry["props"] = propsOf(bag.props);
    entries.push_back(std::move(bagEntry));
    levels.push_back(std::move(entries));
  }
  ValueList points;
  for (const int64_t threshold : vip::levelPoints()) points.push_back(threshold);
  const vip::State state = vip::stateOf(*call.player);
  return {{"datepoint", vip::MonthGrowth},
          {"yearpoint", vip::YearGrowth},
          {"lesspoint", vip::LapsedLoss},
          {"maxvipshowlevel", 0},
          {"vippoint", points},
          {"haveaward", state.awardWeek == vip::weekOf(vip::today())},
          {"detail", levels}};
}

ValueMap memberInfo(Call& call) {
  const Account* named = call.world.accounts.find(static_cast<uint64_t>(call.number("userid")));
  return vip::infoOf(named ? *named : *call.player);
}

ValueMap propChange(int propId, int64_t change, int64_t total) {
  return {{"propid", propId}, {"propchg", change}, {"propnum", total}};
}

ValueMap weeklyBag(Call& call) {
  Account& player = *call.player;
  vip::State state = vip::stateOf(player);
  const int64_t day = vip::today();
  if (!vip::isCurrent(state, day)) return refusal(NotAMember, "只有会员才能领取会员礼包");
  if (state.awardWeek == vip::weekOf(day)) return refusal(BagTaken, "本周的会员礼包已经领过了");

  state.awardWeek = vip::weekOf(day);
  vip::save(player, state);
  const vip::Figure bag = vip::figureOf(vip::levelOf(state, day), vip::GiftBag);
  if (vip::isTrialMember(state, day)) {
    vip::storeInPig(player, "会员礼包", bag.money, bag.props);
    return {{"proplist", ValueList{}}};
  }
  player.beans += bag.money;
  ValueList changes{propChange(prop::Beans, bag.money, player.beans)};
  for (const auto& [id, count] : bag.props) changes.push_back(propChange(id, count, player.prop(id) += count));
  return {{"proplist", changes}};
}

// The names of the props that a gift bag holds, as the gold pig lists them.
std::string nameOf(int propId) {
  switch (propId) {
    case prop::DoubleScoreCard: return "双倍积分卡";
    case prop::KickCard: return "踢人卡";
    case prop::SignInCard: return "补签卡";
    default: return "道具";
  }
}

bool pigHolds(const vip::State& state) { return state.pigBeans > 0 || !state.pigProps.empty(); }

ValueMap pigInfo(Call& call) {
  const vip::State state = vip::stateOf(*call.player);
  if (!state.wasTrial) return refusal(NeverTrial, "您还不是试用会员");
  const bool collectable = !state.pigPaid && pigHolds(state) && vip::isFullMember(state, vip::today());
  ValueList beans;
  for (const auto& [description, count] : state.pigBeanItems)
    beans.push_back(ValueMap{{"desc", description}, {"num", count}});
  ValueList props;
  for (const auto& [id, count] : state.pigProps) props.push_back(ValueMap{{"name", nameOf(id)}, {"num", count}});
  return {{"hasreward", collectable ? 1 : 0},
          {"totalmoney", state.pigPaid ? 0 : state.pigBeans},
          {"validenddate", vip::dateOf(state.endDay)},
          {"moneylist", state.pigPaid ? ValueList{} : beans},
          {"proplist", state.pigPaid ? ValueList{} : props}};
}

ValueMap pigReward(Call& call) {
  Account& player = *call.player;
  vip::State state = vip::stateOf(player);
  if (!state.wasTrial) return refusal(NeverTrial, "您还不是试用会员");
  if (state.pigPaid || !pigHolds(state)) return refusal(PigEmpty, "金猪里没有可领取的奖励");
  if (!vip::isFullMember(state, vip::today())) return refusal(NotYetFull, "成为正式会员后才能领取");

  ValueList presents;
  if (state.pigBeans > 0) {
    player.beans += state.pigBeans;
    presents.push_back(ValueMap{{"propid", prop::Beans}, {"propnum", state.pigBeans}});
  }
  for (const auto& [id, count] : state.pigProps) {
    player.prop(id) += count;
    presents.push_back(ValueMap{{"propid", id}, {"propnum", count}});
  }
  state.pigPaid = true;
  vip::save(player, state);
  return {{"presentlist", presents}};
}

}  // namespace

void addMemberRoutes(Routes& routes) {
  routes.forPlayer["/vip/config"] = configuration;
  routes.forPlayer["/vip/info"] = memberInfo;
  routes.forPlayer["/vip/award"] = weeklyBag;
  routes.forPlayer["/trivalvip/info"] = pigInfo;
  routes.forPlayer["/trivalvip/reward"] = pigReward;
}

}  // namespace server

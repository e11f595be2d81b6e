// The member levels and what they bring, a player's membership, the weekly gift bag, and the gold pig of a trial
// member.

#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Mail.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server {
namespace {

namespace vip = membership;

// Answers for the member levels and pays out the weekly bag and the gold pig. The rules and dates
// come from membership; a handler takes a copy of the player's State, tests it against today,
// changes it and writes it back with save(). The two rewards are linked: a trial member's bag goes
// into his pig instead of his holdings. The pig is paid either by pigReward() or by mail, and both
// ways set pigPaid, which closes the other.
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
  // An entry doesn't name its level; its place does: the first list is level 1, the next level 2.
  for (int level = 1; level <= vip::Levels; ++level) {
    ValueList entries;
    for (const vip::Privilege privilege : {vip::ReliefBonus, vip::PurchaseBonus, vip::SignInBonus}) {
      entries.push_back(entryOf(privilege, vip::figureOf(level, privilege)));
    }
    const vip::Figure bag = vip::figureOf(level, vip::GiftBag);
    // The only entry with a props list, so it is built apart from the other three and comes last.
    ValueMap bagEntry = entryOf(vip::GiftBag, bag);
    bagEntry["props"] = propsOf(bag.props);
    entries.push_back(std::move(bagEntry));
    levels.push_back(std::move(entries));
  }
  ValueList points;
  for (const int64_t threshold : vip::levelPoints()) points.push_back(threshold);
  // awardWeek holds the week of the last bag taken, so haveaward is true only while that is the
  // current week.
  const vip::State state = vip::stateOf(*call.player);
  return {{"datepoint", vip::MonthGrowth},
          {"yearpoint", vip::YearGrowth},
          {"lesspoint", vip::LapsedLoss},
          {"maxvipshowlevel", 0},
          {"vippoint", points},
          {"haveaward", state.awardWeek == vip::weekOf(vip::today())},
          // The seven days' trial of the free-bean list, for one who has never been a member of any kind.
          {"isweekexper", state.endDay < 0 && !state.wasTrial},
          {"detail", levels}};
}

ValueMap memberInfo(Call& call) {
  // An id that belongs to nobody falls back to the caller's own membership.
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
  // Saved before the pig is filled: storeInPig() gets the player and not this copy, so saving the
  // copy afterwards would overwrite what was just put in.
  vip::save(player, state);
  const vip::Figure bag = vip::figureOf(vip::levelOf(state, day), vip::GiftBag);
  if (vip::isTrialMember(state, day)) {
    vip::storeInPig(player, "会员礼包", bag.money, bag.props);
    // Nothing has reached his holdings yet, so there are no changes to report.
    return {{"proplist", ValueList{}}};
  }
  player.beans += bag.money;
  ValueList changes{propChange(prop::Beans, bag.money, player.beans)};
  // The += runs first and yields the new total: 3 cards added to 2 are reported as a change of 3
  // and a total of 5.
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

// What the pig keeps, while it is to be paid: once a trial has run out unbought, nothing.
bool pigKeeps(const vip::State& state, int64_t day) {
  const bool holds = state.pigBeans > 0 || !state.pigProps.empty();
  // The contents aren't cleared on payment, so pigPaid has to be tested as well. A full membership
  // keeps them after the trial's end; without one they count only while the trial runs.
  return holds && !state.pigPaid && (state.fullSince >= 0 || vip::isTrialMember(state, day));
}

// Both the mail and pigReward() take their list from here, so the two ways pay the same. Zero
// beans give no entry.
std::vector<std::pair<int, int64_t>> pigContents(const vip::State& state) {
  std::vector<std::pair<int, int64_t>> contents;
  if (state.pigBeans > 0) contents.emplace_back(prop::Beans, state.pigBeans);
  for (const auto& [id, count] : state.pigProps) contents.emplace_back(id, count);
  return contents;
}

// A full member who leaves the pig uncollected for a day gets it by mail, as its footer promises.
void mailOverduePig(Call& call, vip::State& state) {
  if (!vip::pigOverdue(state, vip::today(), engine::clock::nowSeconds())) return;
  const Mail mail{.title = "金猪奖励",
                  .content = "您成为正式会员后24小时内没有领取金猪里的奖励，现通过邮件发放，请查收附件。",
                  .attachments = pigContents(state)};
  // Marked and saved before the mail goes out, so the next call doesn't send a second one. The
  // state is the caller's own, so his pigKeeps() right after this already answers false.
  state.pigPaid = true;
  vip::save(*call.player, state);
  sendMail(call.world, call.player->id, mail);
}

ValueMap pigInfo(Call& call) {
  vip::State state = vip::stateOf(*call.player);
  if (!state.wasTrial) return refusal(NeverTrial, "您还不是试用会员");
  // Comes before pigKeeps(), so the reply to the call that mails the pig already shows it empty.
  mailOverduePig(call, state);
  const int64_t day = vip::today();
  const bool keeps = pigKeeps(state, day);
  // Both lists stay empty and the total is 0 when the pig keeps nothing, even if the state still
  // holds old contents.
  ValueList beans;
  ValueList props;
  if (keeps) {
    for (const auto& [description, count] : state.pigBeanItems) {
      beans.push_back(ValueMap{{"desc", description}, {"num", count}});
    }
    for (const auto& [id, count] : state.pigProps) props.push_back(ValueMap{{"name", nameOf(id)}, {"num", count}});
  }
  return {{"hasreward", vip::pigCollectable(state, day) ? 1 : 0},
          {"totalmoney", keeps ? state.pigBeans : 0},
          {"validenddate", vip::dateOf(state.endDay)},
          {"moneylist", beans},
          {"proplist", props}};
}

ValueMap pigReward(Call& call) {
  Account& player = *call.player;
  vip::State state = vip::stateOf(player);
  const int64_t day = vip::today();
  if (!state.wasTrial) return refusal(NeverTrial, "您还不是试用会员");
  mailOverduePig(call, state);
  // Tested before the membership: a trial member with an empty pig is told that it is empty, and
  // one with something in it that he must become a full member first. A pig that was mailed a
  // moment ago also ends here.
  if (!pigKeeps(state, day)) return refusal(PigEmpty, "金猪里没有可领取的奖励");
  if (!vip::pigCollectable(state, day)) return refusal(NotYetFull, "成为正式会员后才能领取");

  ValueList presents;
  for (const auto& [id, count] : pigContents(state)) {
    if (id == prop::Beans) {
      player.beans += count;
    } else {
      player.prop(id) += count;
    }
    presents.push_back(ValueMap{{"propid", id}, {"propnum", count}});
  }
  // Set only after the refusals, so a player who comes too early can still collect later.
  state.pigPaid = true;
  vip::save(player, state);
  return {{"presentlist", presents}};
}

}  // namespace

// The handlers use call.player unchecked, which is why all five are registered for a logged-in
// player.
void addMemberRoutes(Routes& routes) {
  routes.forPlayer["/vip/config"] = configuration;
  routes.forPlayer["/vip/info"] = memberInfo;
  routes.forPlayer["/vip/award"] = weeklyBag;
  routes.forPlayer["/trivalvip/info"] = pigInfo;
  routes.forPlayer["/trivalvip/reward"] = pigReward;
}

}  // namespace server

// The user centre: the credit score and its history, with the picture of its rules, and the pause of the timed props.

#include "Engine/core/Clock.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/state/TimedProps.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr const char* RulesPicture = "/pictures/credit_rules.png";

ValueMap creditConfig(Call& call) {
  const int score = credit::scoreOf(*call.player);
  ValueList bounds;
  for (int bound : credit::Bounds) bounds.push_back(bound);
  const ValueList history = credit::historyOf(*call.player);
  return {{"creditlevel", credit::levelOf(score)},
          {"creditscore", score},
          {"changescore", history.empty() ? 0 : history.front()["changescore"].asInt()},
          {"creditcolor", 0},
          {"lastupdatetime", history.empty() ? "" : history.front()["createtime"].asString()},
          {"creditdesc", credit::descOf(score)},
          {"creditrange", bounds},
          {"crediturl", call.world.webAddress + RulesPicture}};
}

constexpr int NotAMember = 1301;
constexpr int NoPausesLeft = 1302;
constexpr int NothingToPause = 1303;

ValueMap pauseTimedProps(Call& call) {
  Account& player = *call.player;
  const int64_t now = engine::clock::nowSeconds();
  timed::absorbCards(player, now);
  if (!membership::isCurrent(membership::stateOf(player), membership::today())) {
    return refusal(NotAMember, "亲，会员才可以暂停哦！");
  }
  if (timed::pausesLeft(player, now) < 1) return refusal(NoPausesLeft, "亲，本周的暂停次数已经用完！");
  if (!timed::pause(player, now)) return refusal(NothingToPause, "没有正在计时的道具");
  ValueList paused;
  for (int id : {prop::DoubleScoreCard, prop::Amulet}) {
    if (timed::isPaused(player, id)) paused.push_back(id);
  }
  return {{"proplist", paused}, {"pausetimes", timed::pausesLeft(player, now)}};
}

ValueMap creditRecord(Call& call) {
  return {{"creditdesc", "信用分记录仅保留最近的50条"}, {"creditrecord", credit::historyOf(*call.player)}};
}

}  // namespace

void addUserCentreRoutes(Routes& routes) {
  routes.forPlayer["/credit/config"] = creditConfig;
  routes.forPlayer["/credit/record"] = creditRecord;
  routes.forPlayer["/timeprop/pause"] = pauseTimedProps;
  routes.pictures[RulesPicture] = "web/credit_rules.png";
  routes.afterHand.push_back([](World& world, Account& player, const FinishedHand& hand) {
    if (!hand.escaped) return;
    credit::chargeEscape(player, engine::clock::nowSeconds());
    world.accounts.save(player);
  });
}

}  // namespace server

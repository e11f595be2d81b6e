// The user centre: the credit score and its history, with the picture of its rules.

#include "Engine/core/Clock.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/web/Call.h"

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

ValueMap creditRecord(Call& call) {
  return {{"creditdesc", "信用分记录仅保留最近的50条"}, {"creditrecord", credit::historyOf(*call.player)}};
}

}  // namespace

void addUserCentreRoutes(Routes& routes) {
  routes.forPlayer["/credit/config"] = creditConfig;
  routes.forPlayer["/credit/record"] = creditRecord;
  routes.pictures[RulesPicture] = "web/credit_rules.png";
  routes.afterHand.push_back([](World& world, Account& player, const FinishedHand& hand) {
    if (!hand.escaped) return;
    credit::chargeEscape(player, engine::clock::nowSeconds());
    world.accounts.save(player);
  });
}

}  // namespace server

// The offers of a bonus on a cash purchase: the first purchase, the magic bean (once a day after a hand), the one
// for a player who has gone broke without ever paying, and the one after a hand that won less for want of beans.
// A running offer adds its beans once, to the first purchase of its pack while it runs.

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Payments.h"
#include "config/Goods.h"

namespace server {
namespace {

constexpr const char* Feature = "offers";
constexpr int64_t OfferSeconds = 10 * 60;
constexpr int64_t MagicBeanBonus = 50000;
constexpr int64_t BrokeBonus = 30000;
constexpr int64_t WinLessBonus = 20000;
// What "/firstcharge/check" answers.
constexpr int FirstChargeOpen = 1;
constexpr int FirstChargeRewarded = 3;
constexpr int FirstChargeGone = 0;

int64_t now() { return engine::clock::nowSeconds(); }

ValueMap stateOf(const Account& account) {
  const auto state = account.features.find(Feature);
  return state == account.features.end() ? ValueMap{} : state->second.asMap();
}

// "HH:MM", as the table's clock shows it.
std::string clockOf(int64_t seconds) { return gameclock::textOf(seconds, "%H:%M"); }

// Starts an offer of `bonus` beans on a pack, replacing a running one of the same kind.
void startOffer(Account& player, const std::string& kind, int goods, int64_t bonus) {
  ValueMap state = stateOf(player);
  state[kind] = ValueMap{{"goods", goods}, {"bonus", bonus}, {"until", now() + OfferSeconds}};
  player.features[Feature] = state;
}

int64_t secondsLeft(const Account& player, const std::string& kind) {
  const ValueMap state = stateOf(player);
  const auto offer = state.find(kind);
  return offer == state.end() ? 0 : std::max<int64_t>(offer->second["until"].asInt64() - now(), 0);
}

int64_t lowestRoom() {
  int64_t lowest = INT64_MAX;
  for (const PKROOM& room : rooms()) lowest = std::min<int64_t>(lowest, room.money_min);
  return lowest == INT64_MAX ? 0 : lowest;
}

ValueMap firstCharge(Call& call) {
  Account& player = *call.player;
  if (!payments::hasPaid(player)) return {{"status", FirstChargeOpen}};
  ValueMap state = stateOf(player);
  if (state["firstChargeTold"].asBool()) return {{"status", FirstChargeGone}};
  state["firstChargeTold"] = true;
  player.features[Feature] = state;
  return {{"status", FirstChargeRewarded}};
}

// The magic bean is for those who have bought beans before: once a day, after a hand that they did not lose.
ValueMap applyMagicBean(Call& call) {
  Account& player = *call.player;
  if (!payments::hasPaid(player)) return {{"status", 0}};
  ValueMap state = stateOf(player);
  const int64_t today = membership::today();
  if (const auto given = state.find("magicBeanDay"); given != state.end() && given->second.asInt64() == today) {
    return {{"status", 0}};
  }
  state["magicBeanDay"] = today;
  player.features[Feature] = state;
  startOffer(player, "magicbean", GOODS_BEANS_10, MagicBeanBonus);
  return {{"status", 1}, {"validtime", OfferSeconds}, {"description", "购买10万豆再多送5万豆！"}};
}

ValueMap magicBeanInfo(Call& call) {
  const int64_t left = secondsLeft(*call.player, "magicbean");
  if (left <= 0) return {{"status", 0}};
  return {{"status", 1}, {"validtime", left}, {"description", "购买10万豆再多送5万豆！"}};
}

// For one who has never paid, while he is broke or the last hand left him so: the day's relief that followed it
// does not make him rich.
ValueMap brokeCheck(Call& call) {
  Account& player = *call.player;
  const bool broke = player.beans < lowestRoom() || stateOf(player)["brokeByLastHand"].asBool();
  if (payments::hasPaid(player) || !broke) return {{"popup", 0}};
  startOffer(player, "broke", GOODS_BEANS_5, BrokeBonus);
  return {{"popup", 1}, {"presentnum", BrokeBonus}, {"starttime", clockOf(now())}};
}

// The last hand at a table, as the afterHand listener kept it: how many beans a win fell short by, and whether it
// left him broke.
void keepLastHand(World&, Account& player, const FinishedHand& hand) {
  const int64_t deserved = int64_t{hand.score} * hand.room.base_point - hand.room.cost;
  ValueMap state = stateOf(player);
  state["lessWon"] = hand.score > 0 && hand.beans < deserved ? deserved - hand.beans : 0;
  state["brokeByLastHand"] = player.beans < lowestRoom();
  player.features[Feature] = state;
}

ValueMap winLessCheck(Call& call) {
  Account& player = *call.player;
  ValueMap state = stateOf(player);
  const int64_t lessWon = state["lessWon"].asInt64();
  if (lessWon <= 0) return {{"popup", 0}};
  state["lessWon"] = 0;
  player.features[Feature] = state;
  startOffer(player, "winless", GOODS_BEANS_5, WinLessBonus);
  return {{"popup", 1}, {"lessnum", lessWon}, {"purchasenum", WinLessBonus}, {"updatetime", clockOf(now())}};
}

}  // namespace

namespace payments {

int64_t takeOfferBonus(Account& player, int goods) {
  ValueMap state = stateOf(player);
  int64_t bonus = 0;
  for (const char* kind : {"magicbean", "broke", "winless"}) {
    const auto offer = state.find(kind);
    if (offer == state.end() || offer->second["goods"].asInt() != goods) continue;
    if (offer->second["until"].asInt64() > now()) bonus += offer->second["bonus"].asInt64();
    state.erase(offer);
  }
  player.features[Feature] = state;
  return bonus;
}

}  // namespace payments

void addOfferRoutes(Routes& routes) {
  routes.forPlayer["/firstcharge/check"] = firstCharge;
  routes.forPlayer["/magicbin/apply"] = applyMagicBean;
  routes.forPlayer["/magicbin/info"] = magicBeanInfo;
  routes.forPlayer["/firstcharge/bankrupt/check"] = brokeCheck;
  routes.forPlayer["/purchase/winless/check"] = winLessCheck;
  routes.afterHand.push_back(keepLastHand);
}

}  // namespace server

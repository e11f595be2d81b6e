// The player's props, what throwing one costs, and the props of the offline game.

#include "config/Props.h"

#include <algorithm>
#include <set>

#include "Engine/core/Clock.h"
#include "LocalServer/state/HornCosts.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/state/TimedProps.h"
#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr int TooFewCoins = 1970;
constexpr int NoSuchProduct = 1971;

constexpr int OfflineProductCoins = 200;
constexpr const char* OfflineFeature = "offline";
// Once 20 orders are kept, each new one pushes out the oldest, and an order that has dropped off
// the list is charged again if the device repeats it.
constexpr size_t KeptOfflineOrders = 20;
const std::set<std::string> OfflineProducts = {"offline_expcard20",    "offline_protectscore20",
                                               "offline_goodluck10",   "offline_changecard10",
                                               "offline_continuejg20", "offline_memorycard20"};

// One list carries two kinds of entry: counted props with the number owned, then timed ones with
// num fixed at 1 and the seconds left.
ValueMap package(Call& call) {
  Account& player = *call.player;
  const int64_t now = engine::clock::nowSeconds();
  // Comes before both loops, which read the account as this call leaves it; the same now serves
  // secondsLeft, so the answer describes one moment.
  timed::absorbCards(player, now);
  ValueList props;
  for (const auto& [id, count] : player.props) {
    // A prop that was used up can stay in the map with a count of 0, so such entries are left out.
    if (count > 0)
      props.push_back(ValueMap{{"id", engine::Value(id).asInt()}, {"type", prop::Counted}, {"num", count}});
  }
  for (int id : {prop::DoubleScoreCard, prop::Amulet}) {
    const int64_t left = timed::secondsLeft(player, id, now);
    if (left <= 0) continue;
    props.push_back(ValueMap{{"id", id},
                             {"type", prop::Timed},
                             {"num", 1},
                             {"time_left", left},
                             {"status", timed::isPaused(player, id) ? 1 : 0}});
  }
  return {{"props", props}};
}

ValueMap costs(Call& call) {
  // A single step from 0 without an upper end: a throw costs ThrowCost however many went before,
  // so usednum can stay 0 below.
  const ValueList oneStep{ValueMap{{"min", 0}, {"max", NoUpperLimit}, {"num", ThrowCost}}};
  ValueList list;
  for (const Charm& thrown : throwableProps()) {
    list.push_back(ValueMap{{"propid", thrown.propId}, {"isvalid", 1}, {"usednum", 0}, {"propconfig", oneStep}});
  }
  ValueList hornSteps;
  for (const horns::Step& step : horns::Steps) {
    hornSteps.push_back(ValueMap{{"min", step.min}, {"max", step.max}, {"num", step.cost}});
  }
  // The horn's price goes by steps, so its entry carries today's real count.
  list.push_back(ValueMap{{"propid", prop::Horn},
                          {"isvalid", 1},
                          {"usednum", horns::sentToday(*call.player)},
                          {"propconfig", hornSteps}});
  return {{"propinfolist", list}};
}

ValueMap charms(Call&) {
  ValueList list;
  for (const Charm& thrown : throwableProps()) {
    list.push_back(ValueMap{{"propid", thrown.propId}, {"usecharm", thrown.thrower}, {"arrivecharm", thrown.target}});
  }
  return {{"charmlist", list}};
}

// The props themselves are kept on the device, which names each purchase by an order of its own: an order that was
// paid already is answered as paid again, so that the device may send it again when the answer was lost.
ValueMap buyOfflineProduct(Call& call) {
  if (!OfflineProducts.contains(call.text("productid"))) return refusal(NoSuchProduct, "没有这件商品");
  const std::string order = call.text("orderid");
  const auto kept = call.player->features.find(OfflineFeature);
  ValueMap state = kept == call.player->features.end() ? ValueMap{} : kept->second.asMap();
  ValueList orders = state["orders"].asList();
  // Checked before the coins: a player with exactly 200 has 0 after the first purchase, and his
  // repeated order must still be answered as paid. A request without an order is not looked up, so
  // each one is charged.
  if (!order.empty() && std::ranges::find(orders, engine::Value(order)) != orders.end()) return {};
  if (call.player->coins < OfflineProductCoins) return refusal(TooFewCoins, "沐禾币不足");
  call.player->coins -= OfflineProductCoins;
  if (!order.empty()) {
    orders.push_back(order);
    if (orders.size() > KeptOfflineOrders) orders.erase(orders.begin());
    state["orders"] = orders;
    // state is a copy, so without this line the order would be forgotten and its repeat charged
    // again.
    call.player->features[OfflineFeature] = state;
  }
  return {};
}

}  // namespace

void addPropRoutes(Routes& routes) {
  routes.forPlayer["/package"] = package;
  routes.forPlayer["/prop/cost/config"] = costs;
  routes.forPlayer["/charm/config"] = charms;
  routes.forPlayer["/offline/buy"] = buyOfflineProduct;
}

}  // namespace server

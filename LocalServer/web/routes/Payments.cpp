// Pretend cash: orders for the packs, the payment that the desktop's pretend SDKs report, and the delivery. No money
// moves; a paid order credits the player once, whichever way the payment is reported and however often.

#include "LocalServer/web/routes/Payments.h"

#include <charconv>

#include "Engine/core/ValueFormats.h"
#include "LocalServer/state/Push.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Goods.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr const char* Feature = "shop";
constexpr int NoSuchPack = 1461;
constexpr int NoSuchOrder = 1462;
constexpr int Delivered = QVPAYMENTORDER::kDelivered;
constexpr int64_t FirstPurchaseBonus = 20000;
constexpr int BeanThousands = 10000;  // One 万.

// An order is kept apart from the player, by the hash of its token, so that the token alone finds it.
std::string orderKey(const std::string& token) { return "shop/order/" + hashToken(token); }

int goodsOf(const std::string& productId) {
  for (int goods = 0; goods < GOODS_COUNT; ++goods) {
    if (config::goods[goods].productId == productId) return goods;
  }
  return -1;
}

// Makes an unpaid order, and gives its token; empty for an unknown pack.
std::string order(Call& call, PayType method) {
  const int goods = goodsOf(call.text("productid"));
  if (goods < 0) return {};
  const std::string token = newToken();
  call.world.accounts.setShared(
      orderKey(token),
      ValueMap{{"user", call.player->id}, {"goods", goods}, {"method", static_cast<int>(method)}, {"paid", false}});
  return token;
}

ValueMap shopState(const Account& account) {
  const auto state = account.features.find(Feature);
  return state == account.features.end() ? ValueMap{} : state->second.asMap();
}

// Credits the pack of a paid order: its beans or coins, 20000 beans on the first cash purchase, and the member's
// bonus on beans. Tells the game connection, and keeps the order for the next delivery.
void credit(World& world, Account& player, const std::string& orderId, int goods) {
  const payments::Pack pack = payments::packOf(goods);
  ValueMap state = shopState(player);
  int64_t beans = pack.beans;
  if (beans > 0) {
    beans += membership::percentOf(pack.beans, membership::privilegeOf(player, membership::PurchaseBonus).per);
  }
  if (!state["paid"].asBool()) beans += FirstPurchaseBonus;
  beans += payments::takeOfferBonus(player, goods);
  state["paid"] = true;
  state["paidDay"] = membership::today();
  player.beans += beans;
  player.coins += pack.coins;
  ValueList undelivered = state["undelivered"].asList();
  undelivered.push_back(orderId);
  state["undelivered"] = undelivered;
  player.features[Feature] = state;
  world.push(player.id, SENDPurchasePayed());
}

// Pays the order of a token once. False when there is no such order, or it is another player's.
bool pay(World& world, const std::string& token, const Account* caller) {
  if (token.empty()) return false;
  const engine::Value found = world.accounts.shared(orderKey(token));
  if (found.type() != engine::Value::Type::Map) return false;
  Account* player = world.accounts.find(found["user"].asInt64());
  if (!player || (caller && caller != player)) return false;
  if (found["paid"].asBool()) return true;
  ValueMap stored = found.asMap();
  stored["paid"] = true;
  world.accounts.together([&] {
    world.accounts.setShared(orderKey(token), stored);
    credit(world, *player, hashToken(token).substr(0, 16), stored["goods"].asInt());
    world.accounts.save(*player);
  });
  return true;
}

ValueMap devezaOrder(Call& call) {
  const std::string token = order(call, PayType::Deveza);
  if (token.empty()) return refusal(NoSuchPack, "没有这件商品");
  return {{"productid", call.text("productid")}, {"pricetype", 0}, {"developerpayload", token}};
}

ValueMap alipayOrder(Call& call) {
  const std::string token = order(call, PayType::Alipay);
  if (token.empty()) return refusal(NoSuchPack, "没有这件商品");
  return {{"orderinfo", token}};
}

ValueMap weChatOrder(Call& call) {
  const std::string token = order(call, PayType::WeChat);
  if (token.empty()) return refusal(NoSuchPack, "没有这件商品");
  return {{"partnerid", "pretend-partner"},
          {"noncestr", "pretend-nonce"},
          {"package", "Sign=WXPay"},
          {"prepayid", token},
          {"timestamp", 0},
          {"sign", "pretend-sign"}};
}

ValueMap qqWalletOrder(Call& call) {
  const std::string token = order(call, PayType::QQWallet);
  if (token.empty()) return refusal(NoSuchPack, "没有这件商品");
  return {{"appid", call.text("appid")},
          {"bargainorid", "pretend-bargainor"},
          {"tokenid", token},
          {"sig", "pretend-sig"},
          {"sigtype", "HMAC-SHA1"},
          {"nonce", "pretend-nonce"}};
}

// What Deveza's SDK reports: the purchase, whose payload is the order's token.
ValueMap devezaPaid(Call& call) {
  const engine::Value purchase = engine::parseJson(call.text("data"));
  if (!pay(call.world, purchase["developerPayload"].asString(), call.player)) {
    return refusal(NoSuchOrder, "订单不存在");
  }
  return {{"purchasetoken", purchase["purchaseToken"].asString()}};
}

// What the desktop's other pretend SDKs report: the token that their order handed them.
ValueMap sdkPaid(Call& call) {
  if (!pay(call.world, call.text("token"), nullptr)) return refusal(NoSuchOrder, "订单不存在");
  return {};
}

// Each paid order once.
ValueMap deliver(Call& call) {
  ValueMap state = shopState(*call.player);
  ValueList orders;
  for (const engine::Value& id : state["undelivered"].asList()) {
    orders.push_back(ValueMap{{"orderid", id.asString()}, {"status", Delivered}});
  }
  state["undelivered"] = ValueList{};
  call.player->features[Feature] = state;
  return {{"orders", orders}};
}

ValueMap discounts(Call&) {
  return {{"list", ValueList{ValueMap{{"method", static_cast<int>(PayType::WeChat)}, {"discount", 0.9}}}}};
}

}  // namespace

namespace payments {

Pack packOf(int goods) {
  if (goods < 0 || goods >= GOODS_COUNT) return {};
  const std::string& name = config::goods[goods].name;
  int64_t number = 0;
  const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc()) return {};
  const std::string_view unit(rest, name.data() + name.size() - rest);
  if (unit == "万豆") return {number * BeanThousands, 0};
  if (unit == "沐禾币") return {0, number};
  return {};
}

bool paidOn(const Account& account, int64_t day) {
  const auto state = account.features.find(Feature);
  return state != account.features.end() && state->second["paid"].asBool() && state->second["paidDay"].asInt64() == day;
}

bool hasPaid(const Account& account) {
  const auto state = account.features.find(Feature);
  return state != account.features.end() && state->second["paid"].asBool();
}

}  // namespace payments

void addPaymentRoutes(Routes& routes) {
  routes.forPlayer["/deveza/getorder/v4"] = devezaOrder;
  routes.forPlayer["/alipay/app/getorder"] = alipayOrder;
  routes.forPlayer["/wechat/getorder"] = weChatOrder;
  routes.forPlayer["/qqwallet/getorder"] = qqWalletOrder;
  routes.forPlayer["/deveza/pay/callback/v2"] = devezaPaid;
  routes.open["/pretend/sdk/paid"] = sdkPaid;
  routes.forPlayer["/purchase/deliver"] = deliver;
  routes.forPlayer["/purchase/discount"] = discounts;
  for (const char* method : {"11", "13", "27"}) {
    routes.pictures["/payicons/" + std::string(method) + ".png"] = "payicons/" + std::string(method) + ".png";
  }
}

}  // namespace server

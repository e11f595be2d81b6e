// The shop: its catalogue, and buying its props with coins or beans.

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/ShopCatalogue.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int PropShop = 1;
// The "type" of a purchase.
constexpr int PaidInCoins = 1;
constexpr int PaidInBeans = 2;

constexpr int TooFewCoins = 1451;
constexpr int StaleCatalogue = 1452;
constexpr int NoSuchProduct = 1453;
constexpr int WrongQuantity = 1454;
constexpr int NoSuchWayToPay = 1455;
constexpr int TooFewBeans = 1457;

ValueMap shopConfig(Call& call) {
  if (call.number("ver") == shop::CatalogueVersion) return {{"needupdate", 0}, {"type", PropShop}, {"ver", 0}};
  ValueMap reply = shop::catalogueReply();
  reply.insert({{"needupdate", 1}, {"type", PropShop}});
  return reply;
}

ValueMap refusedWithCatalogue(int code, const std::string& reason) {
  ValueMap reply = refusal(code, reason);
  reply["cfg"] = shop::catalogueReply();
  return reply;
}

// What a purchase of `item` charges, or a refusal. `charged` is the sum to take, in the currency of `type`.
ValueMap checkPurchase(Call& call, const shop::Item*& item, int64_t& charged) {
  using namespace shop;
  item = findItem(call.text("productid"));
  if (!item) return refusedWithCatalogue(NoSuchProduct, "没有这件商品");
  if (call.number("ver") != CatalogueVersion) return refusedWithCatalogue(StaleCatalogue, "商品信息已更新，请重新购买");
  const int64_t num = call.number("num");
  if (num < 1 || num > std::max(item->batchNum, 1)) {
    return refusal(WrongQuantity, "该商品单次最多只能购买" + std::to_string(std::max(item->batchNum, 1)) + "个");
  }
  const int64_t type = call.number("type");
  const int currency = type == PaidInCoins ? prop::Coins : type == PaidInBeans ? prop::Beans : 0;
  const Price* price = currency == 0 ? nullptr : priceIn(*item, currency);
  if (!price || price->amount < 0) return refusal(NoSuchWayToPay, "该商品不能这样购买");
  charged = price->amount * num;
  const int64_t balance = currency == prop::Coins ? call.player->coins : call.player->beans;
  if (balance < charged) {
    return currency == prop::Coins ? refusal(TooFewCoins, "沐禾币不足") : refusal(TooFewBeans, "游戏豆不足");
  }
  return {};
}

void charge(Account& player, int type, int64_t amount) {
  int64_t& balance = type == PaidInCoins ? player.coins : player.beans;
  balance = std::max<int64_t>(balance - amount, 0);
}

ValueMap buyProp(Call& call) {
  const shop::Item* item = nullptr;
  int64_t charged = 0;
  if (ValueMap refused = checkPurchase(call, item, charged); !refused.empty()) return refused;
  const int type = static_cast<int>(call.number("type"));
  Account& player = *call.player;
  charge(player, type, charged);
  const int64_t num = call.number("num");
  ValueList props;
  for (const shop::Contained& prop : item->contents) {
    const int64_t count = prop.count * num;
    if (prop.propId == prop::Beans) {
      player.beans += count;
    } else if (prop.propId == prop::Coins) {
      player.coins += count;
    } else {
      player.prop(prop.propId) += count;
    }
    props.push_back(ValueMap{{"propid", prop.propId}, {"propnum", count}});
  }
  return {{"coin", player.coins}, {"cost", charged}, {"type", type}, {"props", props}};
}

}  // namespace

void addShopRoutes(Routes& routes) {
  routes.forPlayer["/version/config"] = shopConfig;
  routes.forPlayer["/shop/buy"] = buyProp;
}

}  // namespace server

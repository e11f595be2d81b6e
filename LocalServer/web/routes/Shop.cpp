// The shop: its catalogue, and buying its props with coins or beans.

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/ShopCatalogue.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int PropShop = 1;
// The items that the player has bought, by id, so that a first purchase's reward comes once.
constexpr const char* BoughtFeature = "shopBought";
// The "type" of a purchase.
constexpr int PaidInCoins = 1;
constexpr int PaidInBeans = 2;

constexpr int TooFewCoins = 1451;
constexpr int StaleCatalogue = 1452;
constexpr int NoSuchProduct = 1453;
constexpr int WrongQuantity = 1454;
constexpr int NoSuchWayToPay = 1455;
constexpr int NoTrialForYou = 1456;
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
  // Beans that an open hand holds are not his to spend until it is settled.
  const int64_t balance = currency == prop::Coins ? call.player->coins : call.world.spendableBeans(*call.player);
  if (balance < charged) {
    return currency == prop::Coins ? refusal(TooFewCoins, "沐禾币不足") : refusal(TooFewBeans, "游戏豆不足");
  }
  return {};
}

void charge(Account& player, int type, int64_t amount) {
  int64_t& balance = type == PaidInCoins ? player.coins : player.beans;
  balance = std::max<int64_t>(balance - amount, 0);
}

// Props `num` times over, added to `props`: beans and coins to the balances, a trial card starts the trial, growth
// points to the membership, the rest to the props.
void deliver(Account& player, std::span<const shop::Contained> contents, int64_t num, bool& trialUp, ValueList& props) {
  for (const shop::Contained& prop : contents) {
    const int64_t count = prop.count * num;
    switch (prop.propId) {
      case prop::Beans: player.beans += count; break;
      case prop::Coins: player.coins += count; break;
      case prop::TrialMembership: membership::startTrial(player); break;
      case prop::MonthMembership: trialUp = membership::grantMonths(player, static_cast<int>(count)) || trialUp; break;
      case prop::YearMembership: trialUp = membership::grantYears(player, static_cast<int>(count)) || trialUp; break;
      case prop::MemberGrowth: membership::addGrowth(player, count); break;
      default: player.prop(prop.propId) += count; break;
    }
    props.push_back(ValueMap{{"propid", prop.propId}, {"propnum", count}});
  }
}

// Whether this is the player's first purchase of an item that rewards one; it is one no longer afterwards.
bool takeFirstReward(Account& player, const shop::Item& item) {
  if (item.firstReward.empty()) return false;
  ValueMap bought = player.features[BoughtFeature].asMap();
  if (bought[item.id].asBool()) return false;
  bought[item.id] = true;
  player.features[BoughtFeature] = bought;
  return true;
}

bool startsTrial(const shop::Item& item) {
  return std::ranges::any_of(item.contents,
                             [](const shop::Contained& prop) { return prop.propId == prop::TrialMembership; });
}

// A purchase of the shop (`members` false) or of the member packages.
ValueMap buy(Call& call, bool members) {
  const shop::Item* item = nullptr;
  int64_t charged = 0;
  if (ValueMap refused = checkPurchase(call, item, charged); !refused.empty()) return refused;
  const bool memberItem = item->type == shop::MemberItem || item->type == shop::MemberPointItem;
  if (memberItem != members) return refusedWithCatalogue(NoSuchProduct, "没有这件商品");
  Account& player = *call.player;
  const int64_t day = membership::today();
  if (startsTrial(*item)) {
    const membership::State state = membership::stateOf(player);
    if (membership::isCurrent(state, day) || state.wasTrial || call.number("num") != 1) {
      return refusal(NoTrialForYou, "体验会员只能开通一次，会员无需体验");
    }
  }
  const int type = static_cast<int>(call.number("type"));
  charge(player, type, charged);
  bool trialUp = false;
  ValueMap reply{{"coin", player.coins}, {"cost", charged}, {"type", type}};
  ValueList props;
  deliver(player, item->contents, call.number("num"), trialUp, props);
  if (takeFirstReward(player, *item)) deliver(player, item->firstReward, 1, trialUp, props);
  reply["props"] = props;
  if (members) {
    reply["istrivalup"] = trialUp;
    reply["vipinfo"] = membership::infoOf(player);
  }
  return reply;
}

}  // namespace

void addShopRoutes(Routes& routes) {
  routes.forPlayer["/version/config"] = shopConfig;
  routes.forPlayer["/shop/buy"] = [](Call& call) { return buy(call, false); };
  routes.forPlayer["/vip/buy"] = [](Call& call) { return buy(call, true); };
}

}  // namespace server

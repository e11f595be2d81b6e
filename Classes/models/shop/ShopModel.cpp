/*
 * Answers the shop's questions from two sources: the configuration sent by the server and a fixed
 * table of bean and coin packages. The lists go through itemsOfType(), which picks the source by
 * type, and itemsOnSale() joins several types in the order given, so that a search over the result
 * prefers the earlier type. Package prices come from the goods table, reached through the goods
 * index that each package carries. The stored configuration is stamped with a day, and
 * isShopConfigAvailable() accepts it on that day only.
 */
#include "models/shop/ShopModel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "config/Goods.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "models/Countdown.h"
#include "models/Lookup.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"

namespace {

// Beans or coins that are bought for money.
struct Package {
  ShopModel::ItemType type;
  const char* productId;
  const char* name;
  const char* description;
  int icon;
  int style;
  // Goods index, amount and bonus, in that order: {GOODS_BEANS_50, 500000, 20000} brings 500000
  // beans and 20000 on top.
  ShopItemExtraInfo content;
};

constexpr auto Beans = ShopModel::BeanItem;
constexpr auto Coins = ShopModel::CoinItem;
constexpr auto CoinUse = "用于购买道具及会员";
constexpr auto FirstChargePromotion = "首充多送2万豆";

// The shop lists keep this order. Names and descriptions repeat the numbers as text, so a changed
// amount or bonus must be changed in both places: "额外多送2万豆" goes with a bonus of 20000.
constexpr Package Packages[] = {
    {Beans, "pelvora_dou5", "5万豆", "", 2001, 0, {GOODS_BEANS_5, 50000, 0}},
    {Beans, "pelvora_dou10", "10万豆", "", 2002, 0, {GOODS_BEANS_10, 100000, 0}},
    {Beans, "pelvora_dou20", "20万豆", "", 2003, 0, {GOODS_BEANS_20, 200000, 0}},
    {Beans, "pelvora_dou30", "30万豆", "", 2004, 0, {GOODS_BEANS_30, 300000, 0}},
    {Beans, "pelvora_dou50", "50万豆", "额外多送2万豆", 2005, 1, {GOODS_BEANS_50, 500000, 20000}},
    {Beans, "pelvora_dou100", "100万豆", "额外多送5万豆", 2006, 0, {GOODS_BEANS_100, 1000000, 50000}},
    {Beans, "pelvora_dou200", "200万豆", "额外多送15万豆", 2008, 0, {GOODS_BEANS_200, 2000000, 150000}},
    {Beans, "pelvora_dou500", "500万豆", "额外多送50万豆", 2009, 0, {GOODS_BEANS_500, 5000000, 500000}},
    {Beans, "pelvora_dou1000", "1000万豆", "额外多送150万豆", 2009, 0, {GOODS_BEANS_1000, 10000000, 1500000}},
    {Coins, "pelvora_coin10", "1000沐禾币", CoinUse, 3001, 0, {GOODS_COINS_10, 1000, 0}},
    {Coins, "pelvora_coin30", "3000沐禾币", CoinUse, 3002, 0, {GOODS_COINS_30, 3000, 0}},
    {Coins, "pelvora_coin50", "5000沐禾币", CoinUse, 3003, 1, {GOODS_COINS_50, 5000, 0}},
    {Coins, "pelvora_coin100", "10000沐禾币", CoinUse, 3004, 0, {GOODS_COINS_100, 10000, 0}},
    {Coins, "pelvora_coin200", "20000沐禾币", CoinUse, 3005, 0, {GOODS_COINS_200, 20000, 0}},
    {Coins, "pelvora_coin500", "50000沐禾币", CoinUse, 3006, 0, {GOODS_COINS_500, 50000, 0}},
    {Coins, "pelvora_coin1000", "100000沐禾币", CoinUse, 3006, 0, {GOODS_COINS_1000, 100000, 0}},
};

// The icons that have a picture, as ranges.
constexpr std::pair<int, int> DrawnIcons[] = {{1001, 1017}, {1022, 1022}, {2001, 2009}, {3001, 3006},
                                              {4001, 4003}, {5001, 5001}, {5003, 5005}};

// The goods table counts in hundredths of a yuan, so a price of 600 becomes an item cost of 6.
constexpr int FenPerYuan = 100;
// The cost that marks a way to pay as closed. A cost of 0 still counts as offered.
constexpr int NotOffered = -1;

ShopModel::Items packagesOfType(ShopModel::ItemType type) {
  ShopModel::Items items;
  for (const Package& package : Packages) {
    if (package.type != type) continue;
    items.push_back({.type = type,
                     .id = package.productId,
                     .name = package.name,
                     .desc = package.description,
                     .cuxiao = FirstChargePromotion,
                     .icon = package.icon,
                     .style = package.style,
                     .cost = config::goods[package.content.goods].price / FenPerYuan,
                     .zhekou = 1,
                     .buypropid = package.content.goods});
  }
  return items;
}

// Uses `buypropid` as an index without checking it, so it may be given built-in packages only.
// Server items are looked up by prop ids in that field, such as prop::MonthMembership.
bool isPayable(const QVSHOPITEMINFO& package) {
  return !isLargePayGoods(config::goods[package.buypropid]) || profile::isMorePayTypeEnabled();
}

int64_t today() { return engine::clock::nowSeconds() / SecondsPerDay; }

}  // namespace

void ShopModel::setShopConfig(const QVSHOPCONFIG& config) {
  state_.config = config;
  refreshShopConfig();
}

void ShopModel::refreshShopConfig() { state_.configDay = today(); }

// Compares day numbers, not elapsed time: a configuration stored just before the day turns is out
// of date moments later. A version of 0 or below counts as having none.
bool ShopModel::isShopConfigAvailable() const { return state_.config.ver > 0 && state_.configDay == today(); }

// Beans and coins are always the built-in packages, whatever the server lists.
ShopModel::Items ShopModel::itemsOfType(ItemType type) const {
  if (type == BeanItem || type == CoinItem) return packagesOfType(type);
  return filtered(state_.config.items, [type](const QVSHOPITEMINFO& item) { return item.type == type; });
}

ShopModel::Items ShopModel::itemsOnSale(std::initializer_list<ItemType> searchOrder) const {
  Items items;
  // itemsOfType() returns a fresh vector, so moving its elements out leaves the stored
  // configuration untouched.
  for (ItemType type : searchOrder) std::ranges::move(itemsOfType(type), std::back_inserter(items));
  return items;
}

ShopModel::Items ShopModel::getShopVipConfig() const {
  // For a limited member the point memberships are added, ahead of the ordinary ones.
  const bool limited = app->memberModel->getMemberInfo().islimit;
  Items items = limited ? itemsOnSale({MemberPointItem, MemberItem}) : itemsOfType(MemberItem);
  // Set on every item, so the result does not depend on what the flag held before.
  for (QVSHOPITEMINFO& item : items) item.limited = item.type == MemberPointItem;
  return items;
}

ShopModel::Items ShopModel::getShopMoneyConfig() const { return filtered(itemsOfType(BeanItem), isPayable); }

ShopModel::Items ShopModel::getShopCoinConfig() const { return filtered(itemsOfType(CoinItem), isPayable); }

bool ShopModel::isHaveVipFirstCharge() const {
  // Point memberships are a type of their own and do not count here.
  return std::ranges::any_of(itemsOfType(MemberItem), &QVSHOPITEMINFO::hasfirstcharge);
}

QVSHOPITEMINFO ShopModel::getShopItemInfoByItemId(const std::string& productId) const {
  // Server items come before the packages, so a prop or membership with the same product id would
  // be found first.
  const Items items = itemsOnSale({PropItem, MemberItem, MemberPointItem, BeanItem, CoinItem});
  return copyOf(findBy(items, &QVSHOPITEMINFO::id, productId));
}

bool ShopModel::isShopItemAvailable(const std::string& productId) const {
  // A search that fails gives an item without an id. An empty `productId` therefore yields false
  // even if some item matches it.
  return !getShopItemInfoByItemId(productId).id.empty();
}

QVSHOPITEMINFO ShopModel::getShopItemInfoByBuyPropId(int id) const {
  // Where types share an id, this order decides: props, then packages, then memberships. The
  // search by product id puts memberships before packages.
  const Items items = itemsOnSale({PropItem, BeanItem, CoinItem, MemberItem, MemberPointItem});
  return copyOf(findBy(items, &QVSHOPITEMINFO::buypropid, id));
}

QVSHOPITEMINFO ShopModel::getShopVipMonthInfo() const { return getShopItemInfoByBuyPropId(prop::MonthMembership); }

QVSHOPITEMINFO ShopModel::getShopVipYearInfo() const { return getShopItemInfoByBuyPropId(prop::YearMembership); }

QVSHOPITEMINFO ShopModel::getShopVipPointInfo() const {
  // Reads the configuration directly, as point memberships come from the server alone, and takes
  // the first one listed.
  return copyOf(findBy(state_.config.items, &QVSHOPITEMINFO::type, int{MemberPointItem}));
}

QVCOSTINFO ShopModel::getDefaultCostInfo(const QVSHOPITEMINFO& item) {
  for (const QVCOSTINFO& way : item.costinfo) {
    // The first open way wins, not the cheapest: costs of -1, 500 and 300 give the one at 500.
    if (way.cost != NotOffered) return way;
  }
  return {};
}

bool ShopModel::getDefaultBuyType(const QVSHOPITEMINFO& item) { return getDefaultCostInfo(item).id == prop::Beans; }

std::vector<QVCOSTINFO> ShopModel::getValidCostInfo(const QVSHOPITEMINFO& item) {
  // At a table, beans are the stake.
  const bool beansAllowed = !app->gameModel->isInGame();
  // Keeps only coins and, away from a table, beans; a way in any other currency is dropped even if
  // it is offered.
  auto ways = filtered(item.costinfo, [beansAllowed](const QVCOSTINFO& way) {
    return way.cost != NotOffered && (way.id == prop::Coins || (way.id == prop::Beans && beansAllowed));
  });
  // The fallback looks at neither the currency nor the table. If the item offers no way at all,
  // the single entry is an empty one.
  if (ways.empty()) ways.push_back(getDefaultCostInfo(item));
  return ways;
}

int ShopModel::getSupportedIcon(int icon) {
  for (const auto& [first, last] : DrawnIcons) {
    // Both ends belong to the range: 1017 keeps its own picture, while 1018 gets the generic one.
    if (icon >= first && icon <= last) return icon;
  }
  return prop::Unknown;
}

ShopItemExtraInfo ShopModel::getShopItemExtraInfo(int goods) {
  for (const Package& package : Packages) {
    // Goods that no package sells give an amount of 0, which no package has.
    if (package.content.goods == goods) return package.content;
  }
  return {};
}

int ShopModel::getPackIcon(int goods) {
  for (const Package& package : Packages) {
    if (package.content.goods == goods) return package.icon;
  }
  return 0;
}

std::vector<QVATTACHEDGAMESHOPINFO> ShopModel::getAttachedGameShopInfo(const Items& items) {
  std::vector<QVATTACHEDGAMESHOPINFO> entries;
  for (const QVSHOPITEMINFO& item : items) {
    const ShopItemExtraInfo content = getShopItemExtraInfo(item.buypropid);
    // Items from the server may carry an id outside the goods table, which gives a price of 0
    // here. The price stays in hundredths: 600 is passed on as 600, though the item's own cost
    // reads 6.
    const int price = config::isValidGoods(item.buypropid) ? config::goods[item.buypropid].price : 0;
    // The values are matched to the fields of QVATTACHEDGAMESHOPINFO by position. Swapping two
    // numbers, such as amount and bonus, would still compile.
    entries.push_back({item.name, item.buypropid, price, content.amount, content.bonus, item.style, item.zhekou,
                       item.desc, item.cuxiao});
  }
  return entries;
}

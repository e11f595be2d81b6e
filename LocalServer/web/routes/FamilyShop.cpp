// The family shop, which sells props for the member's family copper with a stock that is refilled every week, and the
// copper exchange, which takes props for copper. Prices, stock, levels and rates are the server's (docs/family.md);
// the client's figures are never trusted.

#include <algorithm>

#include "Engine/core/Base64.h"
#include "LocalServer/web/routes/FamilyReplies.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using namespace family;

constexpr const char* ShopKey = "shop";

// Refusals.
constexpr int ShopRefusedStale = 2060;
constexpr int CopperRefusedStale = 2050;
constexpr int NoSuchProduct = 2061;
constexpr int LevelTooLow = 2062;
constexpr int SoldOut = 2063;
constexpr int BadCount = 2065;
constexpr int BadOptions = 2051;
constexpr int NotExchangeable = 2052;
constexpr int TooFewProps = 2053;
constexpr int TooLittleForExchange = 2054;

struct Product {
  // Also the key under which sell counts, so giving a product another id in mid-week starts its
  // stock afresh.
  const char* id;
  int prop;
  const char* name;
  const char* description;
  int price;    // Copper for one.
  int level;    // The least family level that may buy it.
  int perWeek;  // The stock that each week starts with.
};

constexpr Product Products[] = {
    {"fs_horn", prop::Horn, "喇叭", "全服广播一条消息", 200, 1, 20},
    {"fs_rose", prop::Rose, "玫瑰", "送给牌友，魅力+1", 30, 1, 50},
    {"fs_bomb", prop::Bomb, "炸弹", "扔向牌友，魅力-1", 20, 1, 50},
    {"fs_kick", prop::KickCard, "踢人卡", "把人请出牌桌", 500, 2, 10},
    {"fs_eraser", prop::RecordEraser, "战绩清零卡", "清空输赢记录", 600, 3, 5},
    {"fs_escape", prop::EscapeEraser, "逃跑清零卡", "清空逃跑次数", 400, 4, 5},
    {"fs_signin", prop::SignInCard, "补签卡", "补签一次错过的签到", 300, 5, 5},
};

// Copper for one of a prop.
struct Rate {
  int prop;
  int copper;
};
// For each prop that the shop also sells, the rate stays far below the price: a horn costs 200 and
// brings back 20, a rose costs 30 and brings back 2. A rate above the price would let a member
// gain copper by buying props and handing them in.
constexpr Rate Rates[] = {{prop::Horn, 20},         {prop::KickCard, 30}, {prop::RoomCard, 50},
                          {prop::RecordEraser, 40}, {prop::Rose, 2},      {prop::Bomb, 1}};
// Applies to the sum over the props, not to each: 5 horns make exactly 100 and pass, while 4 horns
// and 9 roses make 98 and are refused.
constexpr int LeastCopperOfAnExchange = 100;
// An exchange names each prop once.
constexpr size_t MostOptions = std::size(Rates);
constexpr size_t MostOptionsBytes = 1024;

// What has been sold of each product this week. A week that has ended leaves the shelves full again.
int soldThisWeek(const Family& family, const Families& families, const std::string& product) {
  const engine::Value shop = family.extra.contains(ShopKey) ? family.extra.at(ShopKey) : engine::Value();
  // The counts need no clearing when a week ends. They are stored with the number of their week
  // and ignored once families.week() differs, so a stock of 20 with 5 sold shows 15 this week and
  // 20 the next.
  if (shop["week"].asInt64() != families.week()) return 0;
  return shop["sold"][product].asInt();
}

// Adds to this week's counts or, if the stored week has passed, to an empty map, so old sales drop
// out with the first sale of a new week. The stock is not checked here; buy must have done so.
void sell(Family& family, const Families& families, const std::string& product, int count) {
  ValueMap sold;
  ValueMap shop = family.extra.contains(ShopKey) ? family.extra.at(ShopKey).asMap() : ValueMap();
  if (shop["week"].asInt64() == families.week()) sold = shop["sold"].asMap();
  sold.insert_or_assign(product, sold[product].asInt() + count);
  family.extra.insert_or_assign(ShopKey, ValueMap{{"week", families.week()}, {"sold", sold}});
}

// Counted for the family as a whole, so one member's purchase shrinks what the others can buy. The
// floor of 0 covers a perWeek that is set below what has already been sold.
int stockOf(const Family& family, const Families& families, const Product& product) {
  return std::max(0, product.perWeek - soldThisWeek(family, families, product.id));
}

ValueList shelves(const Family& family, const Families& families) {
  ValueList items;
  // Products above the family's level are listed too, with minfamilylevel beside them; buy is
  // where the level is enforced.
  for (const Product& product : Products) {
    items.push_back(ValueMap{{"iconid", product.prop},
                             {"leftnum", stockOf(family, families, product)},
                             {"price", product.price},
                             {"minfamilylevel", product.level},
                             {"productdesc", product.description},
                             {"productid", product.id},
                             {"productname", product.name}});
  }
  return items;
}

ValueMap shopConfig(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player, ShopRefusedStale);
  if (!mine.family) return mine.refusal;
  ValueMap reply{{"familyshoplist", shelves(*mine.family, families)},
                 {"familylevel", mine.family->level()},
                 {"familycopper", mine.member->copper}};
  families.save();
  return reply;
}

ValueMap buy(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Membership mine = membershipOf(families, player, ShopRefusedStale);
  if (!mine.family) return mine.refusal;
  Family& family = *mine.family;
  const std::string id = call.text("productid");
  const auto product = std::ranges::find_if(Products, [&id](const Product& p) { return id == p.id; });
  if (product == std::end(Products)) return refusal(NoSuchProduct, "没有这个道具");
  if (family.level() < product->level) return refusal(LevelTooLow, "家族等级不够，不能兑换这个道具");
  const int64_t count = call.number("num");
  const int stock = stockOf(family, families, *product);
  // Tested before the count, since with nothing left no count could fit and the player would only
  // hear that his number is out of range.
  if (stock < 1) return refusal(SoldOut, "这个道具已经兑完了");
  // Also keeps what follows in range: the stock is at most 50, so cost cannot overflow and the
  // cast to int for sell loses nothing. A negative count would otherwise pay copper out.
  if (count < 1 || count > stock) return refusal(BadCount, "输入的数字不在范围内");
  const int64_t cost = count * product->price;
  if (mine.member->copper < cost) return refusal(TooLittleCopper, "您的铜板不足");
  // Nothing refuses from here on, so the copper, the prop and the stock change together.
  mine.member->copper -= cost;
  int64_t& held = player.prop(product->prop);
  held += count;
  sell(family, families, id, static_cast<int>(count));
  families.log(family, {.kind = WithValue,
                        .content1 = "在家族商城兑换了",
                        .value = std::string(product->name) + "×" + std::to_string(count),
                        .user = player.id,
                        .userNick = player.nick});
  // Built after sell, so the shelves show the reduced stock and propnum the new total.
  ValueMap reply{{"familyshoplist", shelves(family, families)},
                 {"familylevel", family.level()},
                 {"memberinfo", standing(&family, player.id)},
                 {"props", ValueList{ValueMap{{"propid", product->prop}, {"changenum", count}, {"propnum", held}}}}};
  families.save();
  return reply;
}

ValueMap copperConfig(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player, CopperRefusedStale);
  if (!mine.family) return mine.refusal;
  ValueList rates;
  for (const Rate& rate : Rates) rates.push_back(ValueMap{{"propid", rate.prop}, {"familycopper", rate.copper}});
  families.save();
  return {{"exchangeconfig", rates}, {"minfamilycopper", LeastCopperOfAnExchange}};
}

// The props handed in, as the client packs them: a list of (prop, count), in base 64. Nothing else is accepted.
std::optional<std::map<int, int64_t>> optionsOf(const std::string& packed) {
  // The length is limited before decoding, so an oversized text costs no further work.
  if (packed.empty() || packed.size() > MostOptionsBytes) return std::nullopt;
  const std::optional<std::string> bytes = engine::decodeBase64(packed);
  ExchangeCopperList list;
  if (!bytes || !list.ParseFromString(*bytes)) return std::nullopt;
  if (list.options_size() == 0 || static_cast<size_t>(list.options_size()) > MostOptions) return std::nullopt;
  std::map<int, int64_t> counts;
  for (const ExchangeCopper& option : list.options()) {
    // One bad option rejects the whole list. A prop named twice makes emplace fail, which matters
    // because exchange compares each count with the holding on its own: 3 and 3 out of 5 horns
    // would both pass.
    if (option.propnum() < 1 || !counts.emplace(option.propid(), option.propnum()).second) return std::nullopt;
  }
  return counts;
}

ValueMap exchange(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Membership mine = membershipOf(families, player, CopperRefusedStale);
  if (!mine.family) return mine.refusal;
  const std::optional<std::map<int, int64_t>> counts = optionsOf(call.text("options"));
  if (!counts) return refusal(BadOptions, "兑换的道具有误");
  int64_t copper = 0;
  // This loop only checks and adds up; the props are taken in the one below. A prop refused last
  // thus leaves the earlier ones untouched.
  for (const auto& [propId, count] : *counts) {
    const auto rate = std::ranges::find(Rates, propId, &Rate::prop);
    if (rate == std::end(Rates)) return refusal(NotExchangeable, "这个道具不能兑换铜板");
    if (player.prop(propId) < count) return refusal(TooFewProps, "道具数量不足");
    copper += count * rate->copper;
  }
  if (copper < LeastCopperOfAnExchange) {
    return refusal(TooLittleForExchange, std::to_string(LeastCopperOfAnExchange) + "铜板起兑,多攒点道具再来吧");
  }
  ValueList left;
  for (const auto& [propId, count] : *counts) {
    int64_t& held = player.prop(propId);
    held -= count;
    left.push_back(ValueMap{{"propid", propId}, {"leftnum", held}});
  }
  mine.member->copper += copper;
  families.log(*mine.family, {.kind = WithValue,
                              .content1 = "用道具兑换了铜板",
                              .value = std::to_string(copper),
                              .user = player.id,
                              .userNick = player.nick});
  const ValueMap reply{{"familycopper", mine.member->copper}, {"proplist", left}};
  families.save();
  return reply;
}

}  // namespace

// Two of these paths end in exchange and run opposite ways: product/exchange spends copper on
// props, familycopper/exchange takes props for copper.
void addFamilyShopRoutes(Routes& routes) {
  routes.forPlayer["/family/shop/product/config"] = shopConfig;
  routes.forPlayer["/family/shop/product/exchange"] = buy;
  routes.forPlayer["/family/shop/familycopper/config"] = copperConfig;
  routes.forPlayer["/family/shop/familycopper/exchange"] = exchange;
}

}  // namespace server

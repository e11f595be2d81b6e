/*
 * Sends the shop requests: the item list is fetched with get, and items, VIP and offline orders
 * are bought with post. The reply to an item or VIP purchase goes through readPurchase first,
 * which takes what both share, and then the reader of its own type adds the props. The offline
 * purchase names no result type of its own.
 */
#include "web/operations/Command.h"
#include "web/results/Shop.h"

using namespace CommonParser;

static void read(JsonView json, QVCOSTINFO& price) {
  json("cost", price.cost)("id", price.id)("originalcost", price.originalcost);
}

static void read(JsonView json, QVSHOPITEMINFO& item) {
  json("type", item.type)("id", item.id)("name", item.name)("desc", item.desc)("cuxiao", item.cuxiao);
  json("firstdesc", item.firstdesc)("icon", item.icon)("style", item.style)("cost", item.cost)("zhekou", item.zhekou);
  json("buypropid", item.buypropid)("originalcost", item.originalcost)("batchnum", item.batchnum);
  json("costinfo", item.costinfo);
  // The count in these props is called num, while a VIP purchase reply calls it propnum, so the
  // key names are given at each call.
  json("hasfirstcharge", item.hasfirstcharge, isTrueLiteral)("proplist", item.proplist, PropNumKeys{"propid", "num"});
  // firstreward is an object keyed by prop id, not an array, so the id comes from the key:
  // {"1001": 500} gives prop 1001 with 500.
  for (const auto& [propid, num] : json["firstreward"].members()) {
    item.firstreward.push_back({leadingNumber(propid), num.asInt64()});
  }
}

static void read(JsonView json, ShopInfoResult& result) {
  json("needupdate", result.needupdate)("type", result.type)("ver", result.ver)("firstvipurl", result.firstvipurl);
  json("content", result.items);
}

// Reads cfg whatever the code, so a refused purchase can still bring a shop list and its ver;
// hascfg tells the caller whether one came. coin, cost and type are filled on success alone.
static void readPurchase(JsonView json, PurchaseResult& result) {
  result.hascfg = !json["cfg"].isNull();
  json["cfg"]("ver", result.ver)("content", result.items);
  if (result.succeeded()) json("coin", result.coin)("cost", result.cost)("type", result.type);
}

static void read(JsonView json, QVGOTPROPITEMINFO& prop) { json("propid", prop.propid)("propnum", prop.propnum); }

static void read(JsonView json, ShopBuyItemResult& result) {
  readPurchase(json, result);
  if (result.succeeded()) json("props", result.props);
}

static void read(JsonView json, VipBuyResult& result) {
  readPurchase(json, result);
  // A refusal leaves the VIP state and the props untouched, though cfg has been taken by now.
  if (!result.succeeded()) return;
  json("istrivalup", result.istrivalup, isTrueLiteral)("vipinfo", result.vipinfo, parseMemberInfo);
  json("props", result.props, PropNumKeys{"propid", "propnum"});
}

using ShopInfoCommand = Command<"/version/config", ShopInfoResult>;
using ShopBuyItemCommand = Command<"/shop/buy", ShopBuyItemResult>;
using VipBuyCommand = Command<"/vip/buy", VipBuyResult>;
using OfflineBuyCommand = Command<"/offline/buy">;

bool WebManager::doGetShopInfo(int type, int ver, WebCallback<ShopInfoResult> done) {
  return get<ShopInfoCommand>({{"type", type}, {"ver", ver}}, done);
}

bool WebManager::doShopbuyItem(std::string_view productid, int ver, int num, int type,
                               WebCallback<ShopBuyItemResult> done) {
  return post<ShopBuyItemCommand>({{"productid", productid}, {"ver", ver}, {"num", num}, {"type", type}}, done);
}

bool WebManager::doShopbuyVipItem(std::string_view productid, int ver, int num, int type,
                                  WebCallback<VipBuyResult> done) {
  return post<VipBuyCommand>({{"productid", productid}, {"ver", ver}, {"num", num}, {"type", type}}, done);
}

bool WebManager::doOfflineBuy(std::string_view productid, std::string_view orderid, WebCallback<> done) {
  return post<OfflineBuyCommand>({{"productid", productid}, {"orderid", orderid}}, done);
}

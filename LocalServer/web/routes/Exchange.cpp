// The exchange centre's goods, priced in tickets and in beans: the lists with their stock, the exchange that charges
// and stores an order, the player's orders a page at a time, their detail, the resubmission of a failed one, the pages
// that show an order, and the latest exchanges on this server for the ticker.

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/PageMarkup.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int GuestMustUpgrade = 1502;
constexpr int StaleGoods = 1508;
constexpr int TooFewTickets = 1503;
constexpr int SoldOut = 1504;
constexpr int NoSuchGoods = 1505;
constexpr int NoSuchOrder = 1506;
constexpr int TooFewBeans = 1507;
constexpr int NotFailed = 1509;

// Raised whenever a good of the list changes.
constexpr int TicketGoodsVersion = 1;
constexpr int BeanGoodsVersion = 1;

constexpr int InGameProps = 1;
constexpr int NeedsDetails = 2;
constexpr int ACode = 3;

constexpr int PaidInTickets = 1;
constexpr int PaidInBeans = 2;

constexpr int DetailsWanted = 2;
constexpr int Completed = 4;
constexpr int Failed = 5;

constexpr int Unlimited = -1;
constexpr size_t RecentKept = 20;
constexpr size_t OrdersPerPage = 10;

constexpr const char* OrderPages = "/exchange/order/";

struct Goods {
  const char* id;
  const char* name;
  const char* desc;
  int type;
  int cost;   // In the currency of its list.
  int stock;  // At the start, or Unlimited.
  int prop;   // Paid for goods of type 1.
  int count;
  // A picture of the server's, for goods whose number names another picture among the client's own (the
  // client's shop pictures are numbered by catalogue, where 2001 and 3004 are heaps of beans and coins).
  const char* picture = nullptr;
};

const Goods TicketGoods[] = {
    {"t1008", "逃跑清除擦", "可将逃跑次数清零，兑换后存入背包。", InGameProps, 5, 100, prop::EscapeEraser, 1},
    {"t3004", "7天体验会员", "兑换后可体验7天会员特权。", InGameProps, 20, Unlimited, prop::TrialMembership, 1,
     "/exchange/pictures/trial.png"},
    {"t1012", "踢人卡", "可将牌桌上的玩家请出桌。", InGameProps, 10, 0, prop::KickCard, 1},
    {"tfee30", "30元话费", "兑换后请完善手机号码，话费将在3个工作日内到账。", NeedsDetails, 300, 5, 0, 0},
    {"tcode", "影音会员兑换码", "兑换后即可查看兑换码及使用方法。", ACode, 100, 10, 0, 0},
};

const Goods BeanGoods[] = {
    {"m2001", "10张兑换券", "换取好礼的凭证", InGameProps, 8000, 500, prop::ExchangeTicket, 10,
     "/exchange/pictures/ticket.png"},
    {"m1010", "5个小喇叭", "全服都能看到", InGameProps, 20000, Unlimited, prop::Horn, 5},
    {"m2001x", "200张兑换券", "一次换够", InGameProps, 150000, 50, prop::ExchangeTicket, 200,
     "/exchange/pictures/ticket.png"},
    {"m1012", "3张踢人卡", "请人出桌", InGameProps, 30000, 0, prop::KickCard, 3},
};

// One of the two lists, with what tells it apart.
struct Catalogue {
  std::span<const Goods> goods;
  int costType;
  int version;
  const char* listKey;
};

const Catalogue Tickets{TicketGoods, PaidInTickets, TicketGoodsVersion, "ticketcfg"};
const Catalogue Beans{BeanGoods, PaidInBeans, BeanGoodsVersion, "moneycfg"};

const Goods* findGoods(const Catalogue& catalogue, const std::string& id) {
  const auto found = std::ranges::find_if(catalogue.goods, [&id](const Goods& goods) { return goods.id == id; });
  return found == catalogue.goods.end() ? nullptr : &*found;
}

std::string stockKey(const Goods& goods) { return std::string("exchange.stock.") + goods.id; }

int64_t stockLeft(World& world, const Goods& goods) {
  if (goods.stock == Unlimited) return Unlimited;
  const engine::Value kept = world.accounts.shared(stockKey(goods));
  return kept.isNull() ? goods.stock : kept.asInt64();
}

ValueMap goodsRecord(World& world, const Catalogue& catalogue, const Goods& goods) {
  const std::string picture = goods.picture ? world.webAddress + goods.picture : "";
  const bool unlimited = goods.stock == Unlimited;
  return {{"goodsid", goods.id},
          {"goodsname", goods.name},
          {"goodsdesc", goods.desc},
          {"goodstype", goods.type},
          {"costtype", catalogue.costType},
          {"costamount", goods.cost},
          {"counttotal", unlimited ? 0 : goods.stock},
          {"countleft", unlimited ? 0 : stockLeft(world, goods)},
          {"unlimited", unlimited ? 1 : 0},
          {"icontype", picture.empty() ? 0 : 1},
          {"iconid", goods.prop != 0 ? goods.prop : prop::ExchangeTicket},
          {"iconurl", picture}};
}

ValueMap listOf(Call& call, const Catalogue& catalogue) {
  ValueList list;
  for (const Goods& goods : catalogue.goods) list.push_back(goodsRecord(call.world, catalogue, goods));
  return {{"ver", catalogue.version}, {catalogue.listKey, list}};
}

// The player's orders, newest first.
ValueList ordersOf(const Account& player) {
  const auto state = player.features.find("exchange");
  return state == player.features.end() ? ValueList{} : state->second["orders"].asList();
}

void setOrders(Account& player, ValueList orders) {
  const auto state = player.features.find("exchange");
  ValueMap kept = state == player.features.end() ? ValueMap{} : state->second.asMap();
  kept["orders"] = std::move(orders);
  player.features["exchange"] = std::move(kept);
}

// The detail shows the whole time; the records' narrow column the day and the minute.
constexpr const char* WholeTime = "%Y-%m-%d %H:%M:%S";
constexpr const char* ShortTime = "%m-%d %H:%M";

std::string now(const char* format) { return gameclock::textOf(engine::clock::nowSeconds(), format); }

// Goods of types 2 and 3 get a page of their own, at an address that cannot be guessed from the order's number.
std::string pageKeyOf(const Goods& goods) { return goods.type == InGameProps ? "" : hashToken(newToken()); }

std::string pageOf(World& world, const std::string& key) {
  return key.empty() ? "" : world.webAddress + OrderPages + key + ".html";
}

void remember(World& world, const Account& player, const Goods& goods) {
  ValueList list = world.accounts.shared("exchange.recent").asList();
  list.insert(list.begin(),
              ValueMap{{"userid", static_cast<int64_t>(player.id)}, {"nick", player.nick}, {"name", goods.name}});
  if (list.size() > RecentKept) list.resize(RecentKept);
  world.accounts.setShared("exchange.recent", list);
}

int64_t& balanceOf(Account& player, int costType) {
  return costType == PaidInBeans ? player.beans : player.prop(prop::ExchangeTicket);
}

ValueMap change(int propId, int64_t by, int64_t total) {
  return {{"propid", propId}, {"propchg", by}, {"propnum", total}};
}

ValueMap orderReply(const engine::Value& order, World& world, ValueList changes) {
  return {{"orderid", order["orderid"]},
          {"status", order["status"]},
          {"goodstype", order["goodstype"]},
          {"goodsname", order["goodsname"]},
          {"url", pageOf(world, order["pagekey"].asString())},
          {"proplist", std::move(changes)}};
}

// Charges from the server's own price and stock, never from the request.
ValueMap exchange(Call& call, const Catalogue& catalogue) {
  if (call.number("ver") != catalogue.version) return refusal(StaleGoods, "商品信息已更新，请重新选择");
  const Goods* goods = findGoods(catalogue, call.text("goodsid"));
  if (!goods) return refusal(NoSuchGoods, "该商品已下架");
  Account& player = *call.player;
  // A guest has no password; a player who registered by his number has one, and no account name.
  if (goods->type == NeedsDetails && player.passwordHash.empty())
    return refusal(GuestMustUpgrade, "游客需升级账号后才能兑换哦");
  const int64_t left = stockLeft(call.world, *goods);
  if (left == 0) return refusal(SoldOut, "该商品已兑完");
  int64_t& balance = balanceOf(player, catalogue.costType);
  // Beans that an open hand holds are not his to spend until it is settled.
  const int64_t spendable = catalogue.costType == PaidInBeans ? call.world.spendableBeans(player) : balance;
  if (spendable < goods->cost) {
    return catalogue.costType == PaidInBeans ? refusal(TooFewBeans, "游戏豆不足，无法兑换")
                                             : refusal(TooFewTickets, "兑换券不足");
  }

  ValueList changes;
  balance -= goods->cost;
  changes.push_back(
      change(catalogue.costType == PaidInBeans ? prop::Beans : prop::ExchangeTicket, -goods->cost, balance));
  if (goods->type == InGameProps) {
    int64_t& held = player.prop(goods->prop);
    held += goods->count;
    changes.push_back(change(goods->prop, goods->count, held));
  }
  if (left != Unlimited) call.world.accounts.setShared(stockKey(*goods), left - 1);

  ValueList orders = ordersOf(player);
  const std::string orderId = std::to_string(player.id) + "-" + std::to_string(orders.size() + 1);
  const ValueMap order{
      {"orderid", orderId},           {"status", goods->type == NeedsDetails ? DetailsWanted : Completed},
      {"goodsid", goods->id},         {"goodsname", goods->name},
      {"goodstype", goods->type},     {"costtype", catalogue.costType},
      {"costamount", goods->cost},    {"createtime", now(WholeTime)},
      {"updatetime", now(ShortTime)}, {"pagekey", pageKeyOf(*goods)}};
  orders.insert(orders.begin(), order);
  setOrders(player, std::move(orders));
  if (!order.at("pagekey").asString().empty()) {
    call.world.accounts.setShared("exchange.page." + order.at("pagekey").asString(),
                                  ValueMap{{"userid", static_cast<int64_t>(player.id)}, {"orderid", orderId}});
  }
  remember(call.world, player, *goods);
  return orderReply(order, call.world, std::move(changes));
}

ValueMap exchangeTicket(Call& call) { return exchange(call, Tickets); }
ValueMap exchangeBeans(Call& call) { return exchange(call, Beans); }

ValueMap orderDetail(Call& call) {
  const std::string id = call.text("orderid");
  for (const engine::Value& order : ordersOf(*call.player)) {
    if (order["orderid"].asString() != id) continue;
    return {{"orderid", order["orderid"]},
            {"status", order["status"]},
            {"costtype", order["costtype"]},
            {"costamount", order["costamount"]},
            {"goodsname", order["goodsname"]},
            {"createtime", order["createtime"]},
            {"url", pageOf(call.world, order["pagekey"].asString())}};
  }
  return refusal(NoSuchOrder, "没有找到该订单");
}

// Ten a page, newest first; a page out of range gives the nearest.
ValueMap orderList(Call& call) {
  const ValueList orders = ordersOf(*call.player);
  const auto pages = static_cast<int64_t>(std::max<size_t>(1, (orders.size() + OrdersPerPage - 1) / OrdersPerPage));
  const int64_t page = std::clamp<int64_t>(call.number("page"), 1, pages);
  ValueList list;
  const size_t first = static_cast<size_t>(page - 1) * OrdersPerPage;
  for (size_t i = first; i < std::min(orders.size(), first + OrdersPerPage); ++i) {
    const engine::Value& order = orders[i];
    list.push_back(ValueMap{{"orderid", order["orderid"]},
                            {"status", order["status"]},
                            {"goodsname", order["goodsname"]},
                            {"goodstype", order["goodstype"]},
                            {"updatetime", order["updatetime"]}});
  }
  return {{"page", page}, {"totalpage", pages}, {"exchangerecordlist", list}};
}

// Only a failed order goes again; it was charged and paid when it was made, so nothing is charged or paid twice.
ValueMap resubmitOrder(Call& call) {
  const std::string id = call.text("orderid");
  ValueList orders = ordersOf(*call.player);
  const auto order =
      std::ranges::find_if(orders, [&id](const engine::Value& each) { return each["orderid"].asString() == id; });
  if (order == orders.end()) return refusal(NoSuchOrder, "没有找到该订单");
  if ((*order)["status"].asInt() != Failed) return refusal(NotFailed, "该订单无需重新提交");
  ValueMap resubmitted = order->asMap();
  resubmitted["status"] = resubmitted["goodstype"].asInt() == NeedsDetails ? DetailsWanted : Completed;
  resubmitted["updatetime"] = now(ShortTime);
  *order = resubmitted;
  setOrders(*call.player, orders);
  return orderReply(resubmitted, call.world, {});
}

ValueMap recentExchanges(Call& call) {
  ValueList records;
  const engine::Value recent = call.world.accounts.shared("exchange.recent");
  for (const engine::Value& each : recent.asList()) {
    ValueMap record = each.asMap();
    if (const Account* named = call.world.accounts.find(static_cast<uint64_t>(each["userid"].asInt64()))) {
      record["nick"] = named->nick;
      record["vipinfo"] = membership::infoOf(*named);
    }
    records.push_back(record);
  }
  return {{"records", records}};
}

// The code that an order of a code shows: made from the order's page key, so that it stays the same.
std::string codeOfOrder(const std::string& key) {
  std::string code = "YY";
  for (size_t i = 0; i < 12 && i < key.size(); ++i)
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(key[i])));
  return code;
}

std::string orderPageHtml(const engine::Value& order, const std::string& key) {
  const std::string facts = "<table><tr><th>兑换内容</th><td>" + htmlEscaped(order["goodsname"].asString()) +
                            "</td></tr><tr><th>兑换编号</th><td>" + htmlEscaped(order["orderid"].asString()) +
                            "</td></tr><tr><th>兑换时间</th><td>" + htmlEscaped(order["createtime"].asString()) +
                            "</td></tr></table>";
  if (order["goodstype"].asInt() == ACode) {
    return pageMarkup("兑换码使用方法", facts + "<h2>您的兑换码</h2><p class=\"note\">" + codeOfOrder(key) +
                                            "</p><h2>怎样使用</h2><ol><li>打开对应应用的兑换页。</li>"
                                            "<li>输入上面的兑换码，即可开通会员。</li></ol>");
  }
  return pageMarkup("完善信息", facts +
                                    "<h2>还差一步</h2><p>请填写接收话费的手机号码，我们将在3个工作日内为您充值。</p>"
                                    "<p class=\"note\">本地服务器不收集手机号码，此页仅作示例。</p>");
}

// "/exchange/order/<key>.html": the page of the order that was given that key.
std::optional<std::string> orderPage(World& world, const std::string& path) {
  if (!path.ends_with(".html")) return std::nullopt;
  const std::string key =
      path.substr(std::string_view(OrderPages).size(), path.size() - std::string_view(OrderPages).size() - 5);
  const engine::Value owner = world.accounts.shared("exchange.page." + key);
  if (owner.isNull()) return std::nullopt;
  const Account* player = world.accounts.find(static_cast<uint64_t>(owner["userid"].asInt64()));
  if (!player) return std::nullopt;
  for (const engine::Value& order : ordersOf(*player)) {
    if (order["orderid"] == owner["orderid"]) return orderPageHtml(order, key);
  }
  return std::nullopt;
}

}  // namespace

void addExchangeRoutes(Routes& routes) {
  routes.forPlayer["/exchangecenter/ticket/cfg"] = [](Call& call) { return listOf(call, Tickets); };
  routes.forPlayer["/exchangecenter/money/cfg"] = [](Call& call) { return listOf(call, Beans); };
  routes.forPlayer["/exchangecenter/ticket/commit"] = exchangeTicket;
  routes.forPlayer["/exchangecenter/money/commit"] = exchangeBeans;
  routes.forPlayer["/exchangecenter/detail"] = orderDetail;
  routes.forPlayer["/exchangecenter/record"] = orderList;
  routes.forPlayer["/exchangecenter/order/recommit"] = resubmitOrder;
  routes.forPlayer["/ticket/fee/record"] = recentExchanges;
  routes.files.push_back({OrderPages, orderPage});
  // Painted with the client's pictures.
  routes.pictures["/exchange/pictures/trial.png"] = "exchange/remote/trial.png";
  routes.pictures["/exchange/pictures/ticket.png"] = "exchange/remote/ticket.png";
}

}  // namespace server

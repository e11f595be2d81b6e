// The exchange centre's ticket goods: the list with its stock, the exchange that charges tickets and stores an order,
// the order's detail, and the latest exchanges on this server for the ticker.

#include <algorithm>
#include <ctime>

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int GuestMustUpgrade = 1502;
constexpr int StaleGoods = 1508;
constexpr int TooFewTickets = 1503;
constexpr int SoldOut = 1504;
constexpr int NoSuchGoods = 1505;
constexpr int NoSuchOrder = 1506;

// Raised whenever a good below changes.
constexpr int TicketGoodsVersion = 1;

constexpr int InGameProps = 1;
constexpr int NeedsDetails = 2;
constexpr int ACode = 3;

constexpr int DetailsWanted = 2;
constexpr int Completed = 4;

constexpr int Unlimited = -1;
constexpr size_t RecentKept = 20;

constexpr const char* DetailsPage = "/exchange/details.html";
constexpr const char* CodePage = "/exchange/code.html";

struct Goods {
  const char* id;
  const char* name;
  const char* desc;
  int type;
  int cost;   // Tickets.
  int stock;  // At the start, or Unlimited.
  int prop;   // Paid for goods of type 1.
  int count;
};

const Goods TicketGoods[] = {
    {"t1008", "逃跑清除擦", "可将逃跑次数清零，兑换后存入背包。", InGameProps, 5, 100, prop::EscapeEraser, 1},
    {"t3004", "7天体验会员", "兑换后可体验7天会员特权。", InGameProps, 20, Unlimited, prop::TrialMembership, 1},
    {"t1012", "踢人卡", "可将牌桌上的玩家请出桌。", InGameProps, 10, 0, prop::KickCard, 1},
    {"tfee30", "30元话费", "兑换后请完善手机号码，话费将在3个工作日内到账。", NeedsDetails, 300, 5, 0, 0},
    {"tcode", "影音会员兑换码", "兑换后即可查看兑换码及使用方法。", ACode, 100, 10, 0, 0},
};

const Goods* findGoods(const std::string& id) {
  const auto found = std::ranges::find_if(TicketGoods, [&id](const Goods& goods) { return goods.id == id; });
  return found == std::end(TicketGoods) ? nullptr : &*found;
}

std::string stockKey(const Goods& goods) { return std::string("exchange.stock.") + goods.id; }

int64_t stockLeft(World& world, const Goods& goods) {
  if (goods.stock == Unlimited) return Unlimited;
  const engine::Value kept = world.accounts.shared(stockKey(goods));
  return kept.isNull() ? goods.stock : kept.asInt64();
}

ValueMap goodsRecord(World& world, const Goods& goods) {
  const bool unlimited = goods.stock == Unlimited;
  return {{"goodsid", goods.id},
          {"goodsname", goods.name},
          {"goodsdesc", goods.desc},
          {"goodstype", goods.type},
          {"costtype", 1},
          {"costamount", goods.cost},
          {"counttotal", unlimited ? 0 : goods.stock},
          {"countleft", unlimited ? 0 : stockLeft(world, goods)},
          {"unlimited", unlimited ? 1 : 0},
          {"icontype", 0},
          {"iconid", goods.prop != 0 ? goods.prop : prop::ExchangeTicket},
          {"iconurl", ""}};
}

ValueMap ticketGoods(Call& call) {
  ValueList list;
  for (const Goods& goods : TicketGoods) list.push_back(goodsRecord(call.world, goods));
  return {{"ver", TicketGoodsVersion}, {"ticketcfg", list}};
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

std::string now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[24];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string pageOf(World& world, const Goods& goods) {
  if (goods.type == NeedsDetails) return world.webAddress + DetailsPage;
  if (goods.type == ACode) return world.webAddress + CodePage;
  return "";
}

void remember(World& world, const Account& player, const Goods& goods) {
  ValueList list = world.accounts.shared("exchange.recent").asList();
  list.insert(list.begin(),
              ValueMap{{"userid", static_cast<int64_t>(player.id)}, {"nick", player.nick}, {"name", goods.name}});
  if (list.size() > RecentKept) list.resize(RecentKept);
  world.accounts.setShared("exchange.recent", list);
}

// Charges from the server's own price and stock, never from the request.
ValueMap exchangeTicket(Call& call) {
  if (call.number("ver") != TicketGoodsVersion) return refusal(StaleGoods, "商品信息已更新，请重新选择");
  const Goods* goods = findGoods(call.text("goodsid"));
  if (!goods) return refusal(NoSuchGoods, "该商品已下架");
  Account& player = *call.player;
  if (goods->type == NeedsDetails && player.name.empty())
    return refusal(GuestMustUpgrade, "游客需升级账号后才能兑换哦");
  const int64_t left = stockLeft(call.world, *goods);
  if (left == 0) return refusal(SoldOut, "该商品已兑完");
  int64_t& tickets = player.prop(prop::ExchangeTicket);
  if (tickets < goods->cost) return refusal(TooFewTickets, "兑换券不足");

  ValueList changes;
  tickets -= goods->cost;
  changes.push_back(ValueMap{{"propid", prop::ExchangeTicket}, {"propchg", -goods->cost}, {"propnum", tickets}});
  if (goods->type == InGameProps) {
    int64_t& held = player.prop(goods->prop);
    held += goods->count;
    changes.push_back(ValueMap{{"propid", goods->prop}, {"propchg", goods->count}, {"propnum", held}});
  }
  if (left != Unlimited) call.world.accounts.setShared(stockKey(*goods), left - 1);

  ValueList orders = ordersOf(player);
  const std::string orderId = std::to_string(player.id) + "-" + std::to_string(orders.size() + 1);
  const int status = goods->type == NeedsDetails ? DetailsWanted : Completed;
  const std::string url = pageOf(call.world, *goods);
  orders.insert(orders.begin(), ValueMap{{"orderid", orderId},
                                         {"status", status},
                                         {"goodsid", goods->id},
                                         {"goodsname", goods->name},
                                         {"goodstype", goods->type},
                                         {"costtype", 1},
                                         {"costamount", goods->cost},
                                         {"createtime", now()},
                                         {"url", url}});
  setOrders(player, std::move(orders));
  remember(call.world, player, *goods);
  return {{"orderid", orderId},       {"status", status}, {"goodstype", goods->type},
          {"goodsname", goods->name}, {"url", url},       {"proplist", changes}};
}

ValueMap orderDetail(Call& call) {
  const std::string id = call.text("orderid");
  for (const engine::Value& order : ordersOf(*call.player)) {
    if (order["orderid"].asString() != id) continue;
    ValueMap detail = order.asMap();
    detail.erase("goodsid");
    return detail;
  }
  return refusal(NoSuchOrder, "没有找到该订单");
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

const char* const DetailsHtml =
    "<html><body><h3>完善信息</h3><p>请填写接收话费的手机号码，我们将在3个工作日内为您充值。</p></body></html>";
const char* const CodeHtml =
    "<html><body><h3>兑换码使用方法</h3><p>兑换码已发放到您的订单，请在对应应用的兑换页输入使用。</p></body></html>";

}  // namespace

void addExchangeRoutes(Routes& routes) {
  routes.forPlayer["/exchangecenter/ticket/cfg"] = ticketGoods;
  routes.forPlayer["/exchangecenter/ticket/commit"] = exchangeTicket;
  routes.forPlayer["/exchangecenter/detail"] = orderDetail;
  routes.forPlayer["/ticket/fee/record"] = recentExchanges;
  routes.pages[DetailsPage] = DetailsHtml;
  routes.pages[CodePage] = CodeHtml;
}

}  // namespace server

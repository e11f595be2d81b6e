/*
 * Lists the goods of the exchange centre, places orders for them, and looks up orders and redeems
 * codes. Lookups go through get and commits through post. Ticket and money goods share one result
 * type, and ticket, money and repeated orders share another, so callers handle these alike. A code
 * is redeemed in two steps, where the check supplies the authcode that the confirmation has to
 * send.
 */
#include "web/operations/Command.h"
#include "web/results/Exchange.h"

using namespace CommonParser;

static void read(JsonView json, EXCHANGECONFIG& goods) {
  json("goodsid", goods.goodsid)("goodsname", goods.goodsname)("goodsdesc", goods.goodsdesc);
  json("goodstype", goods.goodstype)("costtype", goods.costtype)("costamount", goods.costamount);
  json("counttotal", goods.counttotal)("countleft", goods.countleft)("icontype", goods.icontype);
  // The unlimited flag is decided by isOne from the value in the reply, while the other members
  // take theirs directly.
  json("iconid", goods.iconid)("iconurl", goods.iconurl)("unlimited", goods.unlimited, isOne);
}

// The ticket and money lists come back in the same result type under different keys, so an
// overload of read could not tell them apart. Each reader therefore has a name of its own and is
// given to its Command as the third template argument, in place of readMembers.
static void readTicketGoods(JsonView json, ExchangeConfigResult& result) {
  json("ver", result.ver)("ticketcfg", result.items);
}

static void readMoneyGoods(JsonView json, ExchangeConfigResult& result) {
  json("ver", result.ver)("moneycfg", result.items);
}

// ExchangeResult is read through this record. It is the reply to a ticket order, a money order and
// a repeated order alike, so a key added here affects all three.
static void read(JsonView json, EXCHANGETICKETREWARD& order) {
  json("orderid", order.orderid)("status", order.status)("goodstype", order.goodstype)("goodsname", order.goodsname);
  json("url", order.url)("proplist", order.proplist, parsePropChange);
}

// This is the order as the detail request returns it, with the cost and the time of creation. The
// reply to a commit has the props instead.
static void read(JsonView json, EXCHANGETICKETDETAIL& order) {
  json("orderid", order.orderid)("status", order.status)("costtype", order.costtype)("costamount", order.costamount);
  json("goodsname", order.goodsname)("createtime", order.createtime)("url", order.url);
}

static void read(JsonView json, EXCHANGEREWARDVO& record) {
  json("orderid", record.orderid)("status", record.status)("goodsname", record.goodsname);
  json("goodstype", record.goodstype)("updatetime", record.updatetime);
}

// The records come in pages: page tells which one this is and totalpage how many there are, so a
// caller can ask for the next while page is below totalpage.
static void read(JsonView json, ExchangeRewardInfoResult& result) {
  json("page", result.page)("totalpage", result.totalpage)("exchangerecordlist", result.records);
}

static void read(JsonView json, FEEEXCHANGESCROLL& line) {
  json("userid", line.userid)("nick", line.nick)("name", line.name)("vipinfo", line.vipinfo, parseMemberInfo);
  // The key name has two meanings in this reply. At the top level it fills line.name, and inside
  // familyinfo it fills familyname, so the lookups must stay on their own objects.
  json["familyinfo"]("short", line.familyshort)("name", line.familyname)("familylevel", line.familylevel);
  json["familyinfo"]("badgetype", line.badgetype);
}

static void read(JsonView json, ExchangeFeeRecordResult& result) { json("records", result.scroll); }

static void read(JsonView json, ExchangeCodeVerifyResult& result) {
  // The authcode has to be kept by the caller, as doGetExchangeCodeConfirm sends it back together
  // with the code.
  json("authcode", result.authcode)("propinfolist", result.props, PropNumKeys{"id", "num"});
}

static void read(JsonView json, ExchangeCodeConfirmResult& result) {
  json("proplist", result.proplist, parsePropChange);
}

using TicketExchangeConfigCommand = Command<"/exchangecenter/ticket/cfg", ExchangeConfigResult, readTicketGoods>;
using MoneyExchangCommand = Command<"/exchangecenter/money/cfg", ExchangeConfigResult, readMoneyGoods>;
using ExchangeTicketCommand = Command<"/exchangecenter/ticket/commit", ExchangeResult>;
using MoneyExchangeCommand = Command<"/exchangecenter/money/commit", ExchangeResult>;
using ExchangeAgainCommand = Command<"/exchangecenter/order/recommit", ExchangeResult>;
using ExchangeRewardInfoCommand = Command<"/exchangecenter/record", ExchangeRewardInfoResult>;
using ExchangeDetailCommand = Command<"/exchangecenter/detail", ExchangeDetailResult>;
using ExchangeFeeRecordCommand = Command<"/ticket/fee/record", ExchangeFeeRecordResult>;
using ExchangeCodeVerifyCommand = Command<"/exchangecenter/excode/precheck", ExchangeCodeVerifyResult>;
using ExchangeCodeConfirmCommand = Command<"/exchangecenter/excode/commit", ExchangeCodeConfirmResult>;

bool WebManager::doGetExchangeConfig(WebCallback<ExchangeConfigResult> done) {
  return get<TicketExchangeConfigCommand>({}, done);
}

bool WebManager::doGetMoneyExchangeInfo(WebCallback<ExchangeConfigResult> done) {
  // MoneyExchangCommand, without the e, fetches the goods, while MoneyExchangeCommand commits an
  // order. Mixing them up would change both the path and the result type.
  return get<MoneyExchangCommand>({}, done);
}

bool WebManager::doExchangeTicket(std::string_view goodsid, int ver, WebCallback<ExchangeResult> done) {
  // The ver variable has the same name as the one that the goods lists carry, so an order can
  // state which list it was chosen from.
  return post<ExchangeTicketCommand>({{"goodsid", goodsid}, {"ver", ver}}, done);
}

bool WebManager::doSecretShopExchangeItem(std::string_view goodsid, int ver, WebCallback<ExchangeResult> done) {
  // The secret shop's orders go to the money path. Apart from that, the request and its result
  // match those of a ticket order.
  return post<MoneyExchangeCommand>({{"goodsid", goodsid}, {"ver", ver}}, done);
}

bool WebManager::doExchangeAgain(std::string_view orderid, WebCallback<ExchangeResult> done) {
  // The order id alone is sent, with no goods id or ver, so the order to repeat must already
  // exist.
  return post<ExchangeAgainCommand>({{"orderid", orderid}}, done);
}

bool WebManager::doGetExchangeRewardInfo(int page, WebCallback<ExchangeRewardInfoResult> done) {
  return get<ExchangeRewardInfoCommand>({{"page", page}}, done);
}

bool WebManager::doGetExchangeDetailInfo(std::string_view orderid, WebCallback<ExchangeDetailResult> done) {
  return get<ExchangeDetailCommand>({{"orderid", orderid}}, done);
}

bool WebManager::doGetExchangeFeeRecord(WebCallback<ExchangeFeeRecordResult> done) {
  return get<ExchangeFeeRecordCommand>({}, done);
}

bool WebManager::doGetExchangeCodeVerify(std::string_view excode, WebCallback<ExchangeCodeVerifyResult> done) {
  return get<ExchangeCodeVerifyCommand>({{"excode", excode}}, done);
}

bool WebManager::doGetExchangeCodeConfirm(std::string_view excode, std::string_view authcode,
                                          WebCallback<ExchangeCodeConfirmResult> done) {
  // Both values are needed: the code that was entered and the authcode from the result of
  // doGetExchangeCodeVerify, which must therefore have been answered first.
  return post<ExchangeCodeConfirmCommand>({{"excode", excode}, {"authcode", authcode}}, done);
}

#include "web/operations/Command.h"
#include "web/results/MobileFee.h"

using namespace CommonParser;

static void read(JsonView json, QVMOBILEFEEINFO& info) {
  json["cfg"]("totalgames", info.totalgames)("applycost", info.applycost)("time", info.time)("minmoney", info.minmoney);
  json["data"]("score", info.score)("games", info.games)("isapply", info.isapply, isNonZero);
  json("firstfee", info.firstfee)("piclobby", info.piclobby)("picshare", info.picshare)("picrule", info.picrule);
  json("newpicrule", info.newpicrule);
}

static void read(JsonView json, MobileFeeApplyResult& result) { json("applycost", result.applycost); }
static void read(JsonView json, MobileFeeJoinResult& result) { json("roominfo", result.room, parseRoomInfo); }

static void read(JsonView json, MobileFeeChangeTableResult& result) {
  json("roomid", result.roomid)("tableid", result.tableid)("seatid", result.seatid);
}

static MOBILEFEEREWARDVO parseFeePrize(JsonView json) {
  MOBILEFEEREWARDVO prize;
  json("orderid", prize.orderid)("feedate", prize.feedate)("name", prize.name)("rank", prize.rank)("fee", prize.fee);
  json("status", prize.status);
  return prize;
}

static MOBILEFEEREWARDVO parseTicketPrize(JsonView json) {
  MOBILEFEEREWARDVO prize;
  json("time", prize.feedate)("name", prize.name)("rank", prize.rank)("ticket", prize.fee);
  return prize;
}

static void read(JsonView json, MobileFeeRewardInfoResult& result) {
  json("minrank", result.minrank)("page", result.page)("totalpage", result.totalpage)("totalfee", result.totalfee);
  json("rewards", result.rewards, parseFeePrize);
}

static void read(JsonView json, MobileFeeRewardInfoNewResult& result) {
  json("minrank", result.minrank)("page", result.page)("totalpage", result.totalpage);
  json("avail_ticket", result.avail_ticket)("curr_time", result.curr_time)("rewards", result.rewards, parseTicketPrize);
}

static void read(JsonView json, MobileFeeExchangeResult& result) {
  json("orderid", result.orderid)("status", result.status);
}

using MobileFeeInfoCommand = Command<"/mobilefee/lobbyinfo", MobileFeeInfoResult>;
using MobileFeeApplyCommand = Command<"/mobilefee/apply", MobileFeeApplyResult>;
using MobileFeeJoinCommand = Command<"/mobilefee/join/v2", MobileFeeJoinResult>;
using MobileFeeChangeTableCommand = Command<"/mobilefee/changetable", MobileFeeChangeTableResult>;
using MobileFeeRewardInfoCommand = Command<"/mobilefee/rewardrecord", MobileFeeRewardInfoResult>;
using MobileFeeRewardInfoNewCommand = Command<"/mobilefee/rewardrecord2", MobileFeeRewardInfoNewResult>;
using MobileFeeExchangeCommand = Command<"/mobilefee/deliver", MobileFeeExchangeResult>;

bool WebManager::doGetMobileFeeInfo(WebCallback<MobileFeeInfoResult> done) {
  return get<MobileFeeInfoCommand>({}, done);
}

bool WebManager::doApplyMobileFee(WebCallback<MobileFeeApplyResult> done) {
  return post<MobileFeeApplyCommand>({}, done);
}

bool WebManager::doJoinMobileFee(WebCallback<MobileFeeJoinResult> done) { return post<MobileFeeJoinCommand>({}, done); }

bool WebManager::doChangeTableMobileFee(WebCallback<MobileFeeChangeTableResult> done) {
  return post<MobileFeeChangeTableCommand>({}, done);
}

bool WebManager::doGetMobileFeeRewardInfo(int page, WebCallback<MobileFeeRewardInfoResult> done) {
  return get<MobileFeeRewardInfoCommand>({{"page", page}}, done);
}

bool WebManager::doGetMobileFeeRewardInfoNew(int page, WebCallback<MobileFeeRewardInfoNewResult> done) {
  return get<MobileFeeRewardInfoNewCommand>({{"page", page}}, done);
}

bool WebManager::doGetMobileFeeReward(std::string_view mobile, std::string_view orderid,
                                      WebCallback<MobileFeeExchangeResult> done) {
  return post<MobileFeeExchangeCommand>({{"orderid", orderid}, {"mobile", mobile}}, done);
}

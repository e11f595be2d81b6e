/*
 * Handles a family's welfare rewards and its shop, where props are exchanged for copper and copper
 * for products. The welfare readers follow the nesting of the reply, from the whole down to steps,
 * extra rewards and conditions, and share one pair of prop keys. Lookups go through get, and
 * claims, settings and purchases through post. The copper exchange differs from the rest, as its
 * request packs a list of props into one encoded variable.
 */
#include "Engine/core/Base64.h"
#include "web/operations/Command.h"
#include "web/results/FamilyWelfare.h"
#include "zudedIvizodez.pb.h"

using namespace CommonParser;

// The props in the welfare replies are keyed propid and propnum, while other operations use id and
// num. The steps, the extra reward and the total all read their lists with this pair.
constexpr PropNumKeys kRewardKeys{"propid", "propnum"};

static void read(JsonView json, QVSTEPREWARD& step) {
  json("welfarepoint", step.welfarepoint)("rewardlist", step.rewardlist, kRewardKeys);
}

static void read(JsonView json, QVFAMILYWELFARE::ExtraReward& extra) {
  json("stepwelfarepoint", extra.stepwelfarepoint)("extradesc", extra.extradesc);
  json("rewardlist", extra.rewardlist, kRewardKeys);
}

static void read(JsonView json, QVFAMILYWELFARE::Condition& condition) {
  json("rewarduserpoint", condition.rewarduserpoint)("minuserpoint", condition.minuserpoint);
  json("maxuserpoint", condition.maxuserpoint)("desc", condition.desc);
}

// FamilyWelfareInfoResult is read through this record, from which it derives.
static void read(JsonView json, QVFAMILYWELFARE& welfare) {
  json("type", welfare.type)("welfarepoint", welfare.welfarepoint)("rewardstatus", welfare.rewardstatus);
  json("url", welfare.url)("totalrewardinfolist", welfare.totalrewardinfolist, kRewardKeys);
  // Here the keys and members differ in name: extrarewardlist fills extrareward, and conditioninfo
  // below fills condition. Renaming either to match would break the lookup or the callers.
  json("steprewardlist", welfare.steprewardlist)("extrarewardlist", welfare.extrareward);
  json("conditioninfo", welfare.condition);
}

static void read(JsonView json, FamilyWelfareRewardResult& result) {
  json("rewardlist", result.rewardlist, parsePropChange);
}

static void read(JsonView json, QVFAMILYEXCHANGE& rate) {
  json("propid", rate.propid)("familycopper", rate.familycopper);
}

static void read(JsonView json, FamilyExchangeConfigResult& result) {
  json("exchangeconfig", result.exchangeconfig)("minfamilycopper", result.minfamilycopper);
}

static void read(JsonView json, QVFAMILYSHOPITEM& item) {
  json("iconid", item.iconid)("leftnum", item.leftnum)("price", item.price)("minfamilylevel", item.minfamilylevel);
  json("productdesc", item.productdesc)("productid", item.productid)("productname", item.productname);
}

static void read(JsonView json, FamilyExchangeShopResult& result) {
  json("familyshoplist", result.items)("familylevel", result.familylevel)("familycopper", result.familycopper);
}

// The braces fill the struct by position, so the order id, change, total must follow its members.
// The total is read as 64 bits, since it can be larger than a single change.
static QVPROPITEMNUM parseBoughtProp(JsonView json) {
  return {json["propid"].asInt(), json["changenum"].asInt(), json["propnum"].asInt64()};
}

// A purchase returns the shop's items and the member's data anew, so a page can be refreshed from
// this result without another doGetFamilyExchangeShop.
static void read(JsonView json, FamilyExchangePropResult& result) {
  json("familyshoplist", result.items)("familylevel", result.familylevel);
  json("memberinfo", result.memberinfo, parseFamilyMemberInfo)("props", result.props, parseBoughtProp);
}

static void read(JsonView json, FamilyExchangeCopperResult& result) {
  json("familycopper", result.familycopper);
  for (const JsonView prop : json["proplist"].elements()) {
    // The entries become a lookup from prop id to the number left, so a caller can find a prop
    // without searching the list.
    result.leftnums.emplace(prop["propid"].asInt(), prop["leftnum"].asInt());
  }
}

// Turns the counts into a protobuf message and that into Base64, as the binary form could not
// travel as a text variable. The map holds each prop id once and in ascending order, so {7: 2, 3:
// 10} yields two options, first 3 with 10 and then 7 with 2. An empty map yields a message without
// options.
std::string WebManager::getExchangeCopper(const std::map<int, int>& counts) {
  ExchangeCopperList list;
  for (const auto& [propid, count] : counts) {
    // The list owns the new option, so the pointer must not be deleted and is valid only as long
    // as the list lives.
    ExchangeCopper* exchange = list.add_options();
    exchange->set_propid(propid);
    exchange->set_propnum(count);
  }
  // The partial form of serializing does not check for required fields, so a field added to the
  // message as required would have to be set in the loop above.
  return engine::encodeBase64(list.SerializePartialAsString());
}

using FamilyWelfareInfoCommand = Command<"/family/welfare/info", FamilyWelfareInfoResult>;
using FamilyWelfareConditionCommand = Command<"/family/welfare/condition">;
using FamilyWelfareRewardCommand = Command<"/family/welfare/reward", FamilyWelfareRewardResult>;
using FamilyExchangeConfigCommand = Command<"/family/shop/familycopper/config", FamilyExchangeConfigResult>;
using FamilyExchangeShopCommand = Command<"/family/shop/product/config", FamilyExchangeShopResult>;
using FamilyExchangePropCommand = Command<"/family/shop/product/exchange", FamilyExchangePropResult>;
using FamilyExchangeCopperCommand = Command<"/family/shop/familycopper/exchange", FamilyExchangeCopperResult>;

bool WebManager::doFamilyWelfareInfo(int type, WebCallback<FamilyWelfareInfoResult> done) {
  return get<FamilyWelfareInfoCommand>({{"type", type}}, done);
}

bool WebManager::doFamilyWelfareCondition(int rewarduserpoint, WebCallback<> done) {
  // The reply brings no data beyond the envelope, so the new condition has to be fetched with
  // doFamilyWelfareInfo.
  return post<FamilyWelfareConditionCommand>({{"rewarduserpoint", rewarduserpoint}}, done);
}

bool WebManager::doFamilyWelfareReward(WebCallback<FamilyWelfareRewardResult> done) {
  return post<FamilyWelfareRewardCommand>({}, done);
}

bool WebManager::doGetFamilyExchangeCfg(WebCallback<FamilyExchangeConfigResult> done) {
  return get<FamilyExchangeConfigCommand>({}, done);
}

bool WebManager::doGetFamilyExchangeShop(WebCallback<FamilyExchangeShopResult> done) {
  return get<FamilyExchangeShopCommand>({}, done);
}

bool WebManager::doFamilyExchangeProp(std::string_view productid, int num, WebCallback<FamilyExchangePropResult> done) {
  return post<FamilyExchangePropCommand>({{"productid", productid}, {"num", num}}, done);
}

bool WebManager::doFamilyExchangeCopper(const std::map<int, int>& counts,
                                        WebCallback<FamilyExchangeCopperResult> done) {
  // All props go out in one request, as a single encoded variable, and the result tells how many
  // of them are left.
  return post<FamilyExchangeCopperCommand>({{"options", getExchangeCopper(counts)}}, done);
}

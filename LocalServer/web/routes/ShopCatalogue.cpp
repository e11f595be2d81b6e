/*
 * Holds the shop's items in one fixed table and offers it in two forms: typed lookups for the code
 * that checks and charges a purchase, and a Value tree for the client. Both read the same list, so
 * the price shown is the price charged. Nothing here changes after the table is built, and the
 * pointers handed out lead straight into it.
 */
#include "LocalServer/web/routes/ShopCatalogue.h"

#include <algorithm>

#include "config/Props.h"

namespace server::shop {
namespace {

using engine::ValueList;
using engine::ValueMap;

constexpr int Coins = prop::Coins;
constexpr int Beans = prop::Beans;

// Built on the first call and kept until the program ends, so the pointers and spans taken from it
// stay valid. The entries are filled by position in the order of Item's fields: type, id, three
// display fields, the prop, the batch limit, then prices, contents and an optional first reward.
// The contents are for one piece: ten pieces of vip_growth deliver 10 × 100 = 1000 points.
const std::vector<Item>& items() {
  static const std::vector<Item> all{
      {PropItem,
       "prop_kickcard",
       "踢人卡",
       "可将房间里的非会员玩家请出房间",
       prop::KickCard,
       prop::KickCard,
       10,
       {{Coins, 200}, {Beans, 50000}},
       {{prop::KickCard, 1}}},
      {PropItem,
       "prop_horn",
       "喇叭",
       "在全服广播你想说的话",
       prop::Horn,
       prop::Horn,
       99,
       {{Coins, 20}, {Beans, 5000}},
       {{prop::Horn, 1}}},
      {PropItem,
       "prop_silverticket",
       "银票",
       "可在兑换中心兑换好礼",
       1015,
       prop::SilverTicket,
       20,
       {{Beans, 40000}},
       {{prop::SilverTicket, 1}}},
      {PropItem,
       "prop_goldticket",
       "金票",
       "一张金票可抵十张银票",
       1016,
       prop::GoldTicket,
       5,
       {{Coins, 1000}},
       {{prop::GoldTicket, 1}}},
      {PropItem,
       "prop_signincard",
       "补签卡",
       "可补签一次错过的签到",
       prop::SignInCard,
       prop::SignInCard,
       1,
       {{Coins, 100}},
       {{prop::SignInCard, 1}}},
      {PropItem,
       "prop_negativeclear",
       "负分清除擦",
       "将负的积分清为零",
       prop::NegativeScoreEraser,
       prop::NegativeScoreEraser,
       1,
       {{Coins, 300}},
       {{prop::NegativeScoreEraser, 1}}},
      {PropItem,
       "prop_escapeclear",
       "逃跑清除擦",
       "将逃跑次数清为零",
       prop::EscapeEraser,
       prop::EscapeEraser,
       1,
       {{Coins, 200}},
       {{prop::EscapeEraser, 1}}},
      {PropItem,
       "prop_recordclear",
       "战绩清零擦",
       "将战绩全部清零",
       prop::RecordEraser,
       prop::RecordEraser,
       1,
       {{Coins, 500}},
       {{prop::RecordEraser, 1}}},
      {PropItem,
       "prop_trialvip",
       "会员体验卡",
       "非会员使用后成为7天体验会员",
       1017,
       prop::TrialMembership,
       1,
       {{Coins, 100}},
       {{prop::TrialMembership, 1}}},
      {MemberItem,
       "vip_month",
       "月会员",
       "31天会员特权，每周领取会员礼包",
       5003,
       prop::MonthMembership,
       12,
       {{Coins, 3000}},
       {{prop::MonthMembership, 1}},
       {{Beans, 30000}, {prop::KickCard, 2}, {prop::Horn, 3}}},
      {MemberItem,
       "vip_year",
       "年会员",
       "一年会员特权，每周领取会员礼包",
       5004,
       prop::YearMembership,
       1,
       {{Coins, 30000}},
       {{prop::YearMembership, 1},
        {prop::KickCard, 5},
        {prop::Horn, 10},
        {prop::SignInCard, 3},
        {prop::SilverTicket, 5},
        {prop::NegativeScoreEraser, 1},
        {prop::EscapeEraser, 1},
        {prop::RecordEraser, 1}}},
      {MemberPointItem,
       "vip_growth",
       "会员成长值",
       "增加100点会员成长值",
       4001,
       prop::MemberGrowth,
       10,
       {{Coins, 500}},
       {{prop::MemberGrowth, 100}}},
  };
  return all;
}

}  // namespace

std::span<const Item> catalogue() { return items(); }

// Matches the id exactly and returns the first hit, so an id used twice would hide the later item.
const Item* findItem(const std::string& id) {
  const auto item = std::ranges::find(items(), id, &Item::id);
  return item == items().end() ? nullptr : &*item;
}

// The silver ticket, for instance, has a price in beans only, so asking for coins gives null,
// which the purchase check turns into a refusal.
const Price* priceIn(const Item& item, int currency) {
  const auto price = std::ranges::find(item.prices, currency, &Price::currency);
  return price == item.prices.end() ? nullptr : &*price;
}

// Rebuilds the whole tree on each call, in table order. "cost" and "originalcost" carry the same
// amount, so no item appears as discounted.
ValueList catalogueValue() {
  ValueList list;
  for (const Item& item : items()) {
    ValueList prices;
    for (const Price& price : item.prices) {
      prices.push_back(ValueMap{{"id", price.currency}, {"cost", price.amount}, {"originalcost", price.amount}});
    }
    ValueList contents;
    for (const Contained& prop : item.contents)
      contents.push_back(ValueMap{{"propid", prop.propId}, {"num", prop.count}});
    // An object of counts by prop id.
    ValueMap first;
    // A prop listed twice would keep only its last count here, while a delivery would add both.
    // Items without a first reward send an empty object.
    for (const Contained& prop : item.firstReward) first[std::to_string(prop.propId)] = prop.count;
    list.push_back(ValueMap{{"type", item.type},
                            {"id", item.id},
                            {"name", item.name},
                            {"desc", item.desc},
                            {"icon", item.icon},
                            {"buypropid", item.buyPropId},
                            {"batchnum", item.batchNum},
                            {"costinfo", prices},
                            {"proplist", contents},
                            {"firstreward", first}});
  }
  return list;
}

// Version and items travel together, so that the client can send back with its purchase the
// version whose prices it showed.
ValueMap catalogueReply() { return {{"ver", CatalogueVersion}, {"content", catalogueValue()}}; }

}  // namespace server::shop

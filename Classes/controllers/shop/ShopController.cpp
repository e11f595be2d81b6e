/*
 * Keeps the shop's configuration current and settles purchases of props and of memberships. On
 * success the models are brought up to date first, with the goods or the membership, the price and
 * any configuration in the reply, and the finish events follow, so that views read the new state.
 * A prop purchase adds its goods one by one, while a membership purchase takes over the whole
 * membership record from the reply.
 */
#include "controllers/shop/ShopController.h"

#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Shop.h"

using engine::Value;
using engine::ValueMap;

namespace {

// The `type` of a shop request and of a purchase's reply.
constexpr int PropShop = 1;
constexpr int PaidInCoins = 1;
constexpr int PaidInBeans = 2;

// Sends the code beside the text, so that a view can tell one refusal from another.
void refused(const char* event, const WebResult& result) {
  EventWrapper::dispatchEvent(event, ValueMap{{"code", result.code}, {"message", result.reason}});
}

// A clearing prop is worth using at once only when there is something to clear.
struct UseOffer {
  int propid;
  const char* line1;
  // A plain function pointer, so the lambdas in the table must not capture anything and judge by
  // the record passed in.
  bool (*worthIt)(const QVDISPLAYEDINFO& me);
};

// Looked up by propid, so a prop without a row is not offered. Each line1 breaks off in
// mid-sentence because the tip's second line completes it: "请问需" and "要现在使用吗？".
const UseOffer UseOffers[] = {
    {prop::NegativeScoreEraser, "老板，我看你刚刚买了一个负分清除擦，请问需",
     [](const QVDISPLAYEDINFO& me) { return me.score < 0; }},
    {prop::EscapeEraser, "老板，我看你刚刚买了一个逃跑清除擦，请问需",
     [](const QVDISPLAYEDINFO& me) { return me.escape > 0; }},
    {prop::RecordEraser, "老板，我看你刚刚买了一个战绩清零擦，请问需",
     [](const QVDISPLAYEDINFO& me) { return me.game > 0; }},
};

}  // namespace

ShopController::ShopController() : BaseController("ShopController") {
  handle({{"NTF_GET_SHOP_INFO", &ShopController::doGetShopInfo},
          {"EVT_UPDATE_SHOP_INFO", &ShopController::doUpdateShopInfo},
          {"NTF_SHOP_BUY_ITEM", &ShopController::doShopBuyItem},
          {"NTF_BUY_SHOPVIP_ITEM", &ShopController::doShopBuyVipItem}});
}

void ShopController::doGetShopInfo() {
  const auto stored = [](const ShopInfoResult& result) {
    if (result.ver == 0) return;  // What the player has is current.
    app->shopModel->setShopConfig(result);
    dispatchEvent("NTF_UPDATE_PROPVIP_LAYER");
  };
  // The held version goes along, which is what lets the server answer with ver 0 when there is
  // nothing newer.
  app->webManager->doGetShopInfo(PropShop, app->shopModel->getShopConfigVersion(), request().silent().then(stored));
}

void ShopController::doUpdateShopInfo() {
  const auto stored = [](const ShopInfoResult& result) {
    app->shopModel->setShopConfig(result);
    dispatchEvent("NTF_UPDATE_SHOP_INFO");
  };
  // Sends 0 in place of the held version, and so stores the reply without the ver test of
  // doGetShopInfo.
  app->webManager->doGetShopInfo(PropShop, 0, request().silent().then(stored));
}

void ShopController::doShopBuyItem(const Value& purchase) {
  app->shopModel->setBuyPosition(purchase["buyposition"].asInt());
  dispatchEvent("NTF_SHOP_BUY_INFO_BEGIN");
  const auto bought = [](const ShopBuyItemResult& result) {
    int64_t beans = 0;
    std::vector<QVPROPNUM> got;
    // Beans are summed and added in one go after the loop, other props go to the package at once,
    // and the pop-up's list keeps every entry. Beans 200, an eraser and beans 300 make one
    // addition of 500 and three entries.
    for (const QVGOTPROPITEMINFO& prop : result.props) {
      if (prop.propid == prop::Beans) {
        beans += prop.propnum;
      } else {
        app->propsDataModel->increaseIntExpByItemID(prop.propid, prop.propnum);
      }
      got.push_back({prop.propid, prop.propnum});
    }
    if (beans != 0) rewards::addBeans(beans);
    // Comes after the beans are added, because pay subtracts from the balance as it then stands.
    // With 1000 held, 500 gained and a price of 300 in beans, 1200 are left.
    pay(result);
    storeConfig(result);
    offerToUse(result.props);
    dispatchEvent("NTF_SHOP_BUY_INFO_FINISH");
    dispatchEvent("NTF_GET_REWARD", &got);
  };
  // The shop's views tell the player why.
  const auto failed = [](const WebResult& result) { refused("NTF_SHOP_BUY_INFO_FAILED", result); };
  app->webManager->doShopbuyItem(purchase["itemid"].asString(), purchase["version"].asInt(), purchase["num"].asInt(),
                                 purchase["type"].asInt(), request().overlay(false).onRefusal(failed).then(bought));
}

void ShopController::doShopBuyVipItem(const Value& purchase) {
  app->shopModel->setBuyPosition(purchase["buyposition"].asInt());
  dispatchEvent("NTF_BUY_SHOPVIP_BEGIN");
  // Gets every outcome, since a refusal has work of its own here: common errors are left to their
  // shared handling, and the rest go on to the configuration and the events below.
  const auto answered = [this](const VipBuyResult& result) {
    if (result.succeeded()) return onVipBought(result);
    if (isCommonError(result)) return;
    // A refusal may bring a configuration too. It is stored before the views hear of the refusal,
    // so they can draw from the new one.
    storeConfig(result);
    refused("NTF_BUY_SHOPVIP_FAILED", result);
    dispatchEvent("EVT_GET_MEMBER_INFO");  // The membership may have changed all the same.
  };
  app->webManager->doShopbuyVipItem(purchase["itemid"].asString(), purchase["version"].asInt(), purchase["num"].asInt(),
                                    purchase["type"].asInt(), request().overlay(false).always(answered));
}

void ShopController::onVipBought(const VipBuyResult& result) {
  pay(result);
  app->memberModel->setMemberInfo(result.vipinfo);
  app->memberModel->setIsFirstBuy(true);
  storeConfig(result);
  // Both branches have the try-out state read again; istrivalup only adds the tip before it.
  if (result.istrivalup) {
    dispatchEvent("NTF_TRYOUT_VIP_TIP");
    dispatchEvent("EVT_GET_MEMBER_TRYOUT", 0);
  } else if (result.vipinfo.viptype == MemberModel::TrialMember) {
    dispatchEvent("EVT_GET_MEMBER_TRYOUT", 0);  // 0 reads the try-out state quietly.
  }
  // A first-charge offer for membership may no longer hold after this purchase, so the whole
  // configuration is fetched again.
  if (app->shopModel->isHaveVipFirstCharge()) doUpdateShopInfo();
  dispatchEvent("NTF_BUY_SHOPVIP_FINISH");
  dispatchEvent("EVT_GET_MEMBER_INFO_FINISH");
  dispatchEvent("NTF_MY_INFO_UPDATE");
  dispatchEvent("NTF_GET_REWARD", &result.props);  // Only shown: the membership record above holds them.
}

void ShopController::pay(const PurchaseResult& result) {
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  // The cast wraps a negative price to a huge number, -1 to 18446744073709551615, so the amount
  // passed on is not a real price then.
  const auto cost = static_cast<uint64_t>(result.cost);  // A negative price asks the server for the balance.
  // The type decides which balance pays. Any value other than 1 or 2 takes nothing off here.
  if (result.type == PaidInCoins) app->userModel->updateMyCoinByDelete(me.coin, cost);
  if (result.type == PaidInBeans) app->userModel->updateMyQdouByDelete(me.money, cost);
}

void ShopController::storeConfig(const PurchaseResult& result) {
  // Without hascfg the stored configuration stays, so a reply that brings none does not overwrite
  // it.
  if (result.hascfg) app->shopModel->setShopConfig(result);
}

// Raises a tip for each clearing prop in the reply's order, so one purchase can bring several. The
// player's record is read once, before the first tip, and judges them all.
void ShopController::offerToUse(const std::vector<QVGOTPROPITEMINFO>& props) {
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  for (const QVGOTPROPITEMINFO& prop : props) {
    const auto offer = std::ranges::find(UseOffers, prop.propid, &UseOffer::propid);
    if (offer == std::end(UseOffers)) continue;
    if (!offer->worthIt(me)) return;  // Nor is any later one offered.
    const TIPDIALOGCONTENT tip{"提示", offer->line1, "要现在使用吗？", prop.propid};
    dispatchEvent("NTF_TIP_TO_USE_SHOPITEM", &tip);
  }
}

// The hall's answers to the shop, the exchange centre and the use of props.
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Goods.h"
#include "config/Profile.h"
#include "features/exchange/ExchangeCenterLayer.h"
#include "features/exchange/ExchangeCodeDialog.h"
#include "features/exchange/ExchangeDetailDialog.h"
#include "features/exchange/ExchangeDialogs.h"
#include "features/shop/offers/BuyCoinDialog.h"
#include "features/shop/offers/ChargeOffers.h"
#include "features/shop/offers/MagicBean.h"
#include "features/shop/props/PropDialogs.h"
#include "features/shop/purchase/MoneyExchangeComfirm.h"
#include "features/shop/scene/BuyVipDialog.h"
#include "features/shop/scene/ShopLayer.h"
#include "features/shop/scene/ShopVipFirstDialog.h"
#include "hall/HallKit.h"
#include "hall/Home.h"
#include "models/shop/ShopModel.h"
#include "ui/dialogs/notices/ShopPayTipDialog.h"
#include "ui/dialogs/offers/NonMembersDialog.h"
#include "ui/dialogs/questions/ComContentDialog.h"

namespace {

// Both codes mean a shortage, the first of coins and the second of beans; the answer also depends
// on the position where the purchase began.
constexpr int TooFewCoins = 1451;
constexpr int TooFewBeans = 1457;

// Buy positions: where a purchase started.
constexpr int AtMemberOffer = 1;
// A pack offered by offerPack is bought from this position. It lies outside the range 5 to 7 that
// is itself met with a pack.
constexpr int AtTopUp = 4;
constexpr int AtBeanExchange = 5;
constexpr int LastWithTopUp = 7;  // From AtBeanExchange to here, a lack of coins is met with the offer of a pack.

constexpr int PayWithCash = 2;

// Explains the shortage in a toast, then opens the purchase of one fixed pack, to be paid in cash.
// The item is looked up in the shop model by the product id from the goods table.
void offerPack(GoodsName pack, const std::string& why) {
  toast(why);
  const BuyRequest request{app->shopModel->getShopItemInfoByItemId(config::goods[pack].productId), AtTopUp,
                           PayWithCash};
  // The request is a local sent by address: it is valid only while the event is being handled.
  EventWrapper::dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

// Offers coins for the position of the failed purchase, except at the member offer, where a
// shortage passes without any dialog.
void offerCoins(int position) {
  if (position != AtMemberOffer) EventWrapper::dispatchEvent("EVT_SHOW_COIN_LESS_DIALOG", position);
}

// Chooses the answer from the code and the buy position kept in the shop model, so it must run
// while that position still belongs to the failed purchase.
void onShopBuyInfoFailed(const Value& failure) {
  const int position = app->shopModel->getBuyPosition();
  switch (failure["code"].asInt()) {
    case TooFewCoins:
      // For a lack of coins, position 6 goes on to the coin pack, 4 and 8 get the coin dialog, and
      // 1 gets nothing because offerCoins leaves it out.
      if (position < AtBeanExchange || position > LastWithTopUp) return offerCoins(position);
      return offerPack(GOODS_COINS_10, "您的沐禾币不够啦，补充后再来购买吧！");
    case TooFewBeans:
      // For beans only position 5 is met with a pack; the others get the bean dialog.
      if (position != AtBeanExchange) return EventWrapper::dispatchEvent("EVT_SHOW_QDOU_LESS_DIALOG", position);
      return offerPack(GOODS_BEANS_5, "您的游戏豆不够啦，补充后再来兑换吧！");
    default: return toast(failure["message"].asString());
  }
}

// A membership purchase short of coins is never met with a pack, whatever its position. A lack of
// beans has no case of its own here and shows the message like other failures.
void onBuyVIPInfoFailed(const Value& failure) {
  if (failure["code"].asInt() == TooFewCoins) return offerCoins(app->shopModel->getBuyPosition());
  toast(failure["message"].asString());
}

}  // namespace

void Home::listenToShop() {
  listen({
      {"NTF_SHOW_SHOP", [this](int tab) { createShopLayer(tab); }},
      {"NTF_SHOP_BUY_INFO_FINISH", hideWaiting},
      {"NTF_SHOP_BUY_INFO_FAILED",
       [](const Value& failure) {
         // The waiting sign goes first, since the answer may open a dialog or only a toast, and in
         // one case shows nothing.
         hideWaiting();
         onShopBuyInfoFailed(failure);
       }},
      {"NTF_BUY_SHOPVIP_FINISH", hideWaiting},
      {"NTF_BUY_SHOPVIP_FAILED",
       [](const Value& failure) {
         hideWaiting();
         onBuyVIPInfoFailed(failure);
       }},
      {"NTF_SHOW_SHOPPAYTIPDIALOG",
       [this] {
         // The click is reported before the help opens.
         reportClick("商城-充值帮助-安卓");
         open(ShopPayTipDialog::create());
       }},
      {"NTF_TIP_TO_SHOW_GOOD_COMMON", [this](const COMMONCONTENT& content) { createTipToShowGoodCommon(content); }},
      {"NTF_GET_GOODCOMMON_BEGIN", onWaiting},
      {"NTF_GET_GOODCOMMON_FAILED", finishWithMessage},
      {"NTF_GET_GOODCOMMON_FINISH",
       [](int beans) {
         // The number of beans is set into the text here, so 500 gives "恭喜获赠五星好评500豆"; the award
         // display receives a finished sentence.
         hideWaiting();
         dispatchEvent("EVT_SHOW_AWARD_ACTION", str_format("恭喜获赠五星好评%d豆", beans));
       }},
      {"SHOW_NON_MEMBER_DIALOG", [this](int kind) { open(NonMembersDialog::create(kind)); }},
      {"NTF_FIRSTCHARGE_DIALOG", [this] { open(FirstChargeDialog::create()); }},
      {"NTF_BUY_SHOPVIPNUM_ITEM",
       [this](const Value& order) {
         // The order names the member type, the buy position and the number, in the sequence that
         // create() takes them.
         open(BuyVipDialog::create(order["membertype"].asInt(), order["buyposition"].asInt(), order["num"].asInt()));
       }},
      {"EVT_SHOW_BUY_VIPFIRST_DIALOG",
       [this](const BuyRequest& request) { open(ShopVipFirstDialog::create(request.item, request.position)); }},
      {"SHOW_MAGICBEAN_DIALOG", [this] { open(MagicBeanDialog::create()); }},
      {"EVT_SHOW_COIN_LESS_DIALOG",
       [this](int position) { open(BuyCoinDialog::create(position, BuyCoinDialog::Coins)); }},
      {"EVT_SHOW_QDOU_LESS_DIALOG",
       [this](int position) { open(BuyCoinDialog::create(position, BuyCoinDialog::Beans)); }},
      {"NTF_SHOP_BUY_INFO_BEGIN", onWaiting},
  });
}

// The exchange centre goes into exchangeLayer, while the dialogs about single goods and tickets go
// through open().
void Home::listenToExchange() {
  listen({
      {"SHOW_EXCGANGE_LAYER", [this] { add(layers_.exchangeLayer, ExchangeCenterLayer::create()); }},
      {"EVT_EXCHANG_TICKET_BEGIN", onWaiting},
      {"EVT_EXCHANG_TICKET_FINISH", hideWaiting},
      {"NTF_EXCHANGE_DETAIL",
       [this](const EXCHANGETICKETDETAIL& detail) { open(ExchangeDetailDialog::create(detail)); }},
      {"NTF_EXCHANGE_SUCCESS", [this] { open(ExchangeSuccessDialog::create()); }},
      {"NTF_SHOW_EXCHANGE_CODE_DIALOG", [this] { open(ExchangeCodeDialog::create()); }},
      {"SHOW_EXCGANGEGOODS_DIALOG", [this](const EXCHANGECONFIG& goods) { open(ExchangeTicketDialog::create(goods)); }},
      {"NTF_MONEY_EXCHANGE_COMFIRM",
       [this](const EXCHANGECONFIG& goods) { open(MoneyExchangeComfirm::create(goods)); }},
      {"SHOW_FEENOTENOUGH_DIALOG",
       [this] {
         // With betting disabled in the profile, a shortage of tickets gives only a toast and the
         // dialog is not created.
         if (!profile::isBetEnabled()) return toast("兑换券不足了，快去获取吧！");
         open(FeeNotEnoughDialog::create());
       }},
  });
}

// A failed use only takes down the waiting sign, with no message from here. Pausing a prop reports
// success under a name ending in END and gets a fixed text, while the other uses show the text
// sent with their FINISH.
void Home::listenToProps() {
  listen({
      {"NTF_USE_ESCAPE_PROP_BEGIN", onWaiting},
      {"NTF_USE_ESCAPE_PROP_FAILED", hideWaiting},
      {"NTF_USE_ESCAPE_PROP_FINISH", finishWithText},
      {"NTF_USE_SCORE_CLEAR_BEGIN", onWaiting},
      {"NTF_USE_SCORE_CLEAR_FAILED", hideWaiting},
      {"NTF_USE_SCORE_CLEAR_FINISH", finishWithText},
      {"NTF_USE_RECORD_CLEAR_BEGIN", onWaiting},
      {"NTF_USE_RECORD_CLEAR_FAILED", hideWaiting},
      {"NTF_USE_RECORD_CLEAR_FINISH", finishWithText},
      {"NTF_PAUSE_PROP_TIME_BEGIN", onWaiting},
      {"NTF_PAUSE_PROP_TIME_FAILED", hideWaiting},
      {"NTF_PAUSE_PROP_TIME_END", [] { finishWithText("暂停成功！"); }},
      {"EVT_USE_PROP_DIALOG", [this](const Value& use) { screens::showUseProp(layers_.dialogLayer, use); }},
      {"NTF_SHOW_STOP_PROP_TIME",
       [this](const Value& pause) {
         // All five fields come from the notice; the id and the type are numbers, the rest are
         // texts.
         open(StopPropTimeDialog::create(pause["npropid"].asInt(), pause["sprop"].asString(), pause["sdesc"].asString(),
                                         pause["stip"].asString(), pause["ntype"].asInt()));
       }},
      {"NTF_TIP_TO_USE_SHOPITEM", [this](const TIPDIALOGCONTENT& tip) { open(TipToUseDialog::create(tip)); }},
  });
}

void Home::createTipToShowGoodCommon(const COMMONCONTENT& content) {
  // setContent is called on the dialog after it has joined the layer; add() hands it back with its
  // own type for that.
  add(layers_.dialogLayer, ComContentDialog::create(content))->setContent();
}

// Opens the shop at a tab, at most once at a time.
void Home::createShopLayer(int tab) {
  // The copper exchange is closed even when the shop is already open.
  dispatchEvent("NTF_CLOSE_EXCHANGE_COPPER");
  // An open shop is left as it stands, including the tab it shows.
  if (layers_.shopLayer->children().empty()) createShopLayerWithTag(tab);
}

// Does not look for an open shop itself, so a second call would stack another; createShopLayer
// makes that check.
void Home::createShopLayerWithTag(int tab) {
  ShopLayer* shop = add(layers_.shopLayer, ShopLayer::create());
  // The tab is selected after the shop has been added to its layer.
  shop->displayTagContent(tab);
}

// The building of the dialog is left to screens, which is given the layer to put it in.
void Home::showBuyCommonDialog(const BuyRequest& request) { screens::showBuyDialog(layers_.dialogLayer, request); }

/*
 * Opens the shop's purchase dialogs and the offers made at a table. Most functions build one
 * dialog and add it to the host, doing nothing when that is null; the payment picker is a shared
 * instance that needs no host. Offers that arrive as an event's map are unpacked here into plain
 * arguments.
 */
#include "app/Application.h"
#include "app/Screens.h"
#include "features/shop/offers/ChargeOffers.h"
#include "features/shop/offers/LessWinDialog.h"
#include "features/shop/offers/MagicBean.h"
#include "features/shop/offers/MoneyNotEnough.h"
#include "features/shop/pay/PayTypeLayer.h"
#include "features/shop/purchase/BuyPropDialog.h"
#include "features/shop/purchase/MoneyExchangeComfirm.h"
#include "features/shop/scene/BuyVipDialog.h"
#include "models/shop/ShopModel.h"

namespace screens {
namespace {

constexpr int InShop = 2;  // The shop's own tab knows its items.

}  // namespace

void showBuyDialog(engine::Node* host, const BuyRequest& request) {
  // An empty configuration means that the shop's items are not known yet, so the player gets a
  // toast and the event asks for them. This comes before the host check, so the toast shows even
  // without a host.
  if (app->shopModel->getShopPropsConfig().empty()) {
    showToast("商品正在抓紧准备中，请稍后再来");
    return EventWrapper::dispatchEvent("NTF_GET_SHOP_INFO");
  }
  // A negative id marks an item that was not found; only the shop itself may still open it.
  if (request.item.buypropid < 0 && request.position != InShop) return showToast("无法获取道具信息，请前往商城购买！");
  if (!host) return;
  // A batch of 0 or 1 opens the common dialog, a batch of 10 the prop dialog.
  if (request.item.batchnum < 2) {
    host->addChild(BuyCommonDialog::create(request.costType, request.item, request.position));
  } else {
    host->addChild(BuyPropDialog::create(request.costType, request.item, request.position));
  }
}

void showPayTypePicker(int goods, const std::string& scene) {
  PayTypeLayer::getInstance()->show(static_cast<GoodsName>(goods), scene);
}

void showFirstCharge(engine::Node* host, const std::string& title) {
  if (host) host->addChild(FirstChargeDialog::create(title));
}

void showBrokenCharge(engine::Node* host, int z) {
  if (host) host->addChild(BrokenChargeDialog::create(), z);
}

void showMagicBean(engine::Node* host) {
  if (host) host->addChild(MagicBeanDialog::create());
}

void showLessWin(engine::Node* host, const engine::Value& offer) {
  if (!host) return;
  // The map's keys are the contract with the sender: a key renamed there must be renamed here.
  host->addChild(LessWinDialog::create(offer["purchasemoney"].asInt(), offer["lessmoney"].asInt(),
                                       offer["winlesstype"].asInt(), offer["updatetime"].asString(),
                                       offer["extratype"].asInt()));
}

void showMoneyNotEnough(engine::Node* host, int64_t minimum, bool canWatch, int64_t mine) {
  if (host) host->addChild(MoneyNotEnough::create(minimum, canWatch, mine));
}

void showBuyVip(engine::Node* host, const engine::Value& order) {
  if (!host) return;
  host->addChild(BuyVipDialog::create(order["membertype"].asInt(), order["buyposition"].asInt(), order["num"].asInt()));
}

void showBuyConfirm(engine::Node* host, int64_t beans) {
  // The dialog takes an unsigned amount, so a negative one becomes 0; cast as it is, -5 would turn
  // into 18446744073709551611.
  if (host) host->addChild(MoneyExchangeComfirm::create(static_cast<uint64_t>(std::max<int64_t>(beans, 0))));
}

}  // namespace screens

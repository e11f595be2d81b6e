/*
 * Takes a purchase from its order to its delivery. startPay shows the waiting overlay and requests
 * an order; the answer opens the SDK or web page of the pay type, or ends in a toast. Once the
 * payment is over, deliver schedules checkDeliver, which asks the server for deliveries. checking_
 * and checkCount_ together keep these requests to one chain at a time.
 */
#include "util/payment/PaymentPlatformAndroid.h"

#include <algorithm>

#include "Engine/core/Scheduler.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Settings.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/Sdks.h"
#include "web/WebManager.h"
#include "web/results/Payment.h"

namespace {

constexpr float CheckDelay = 30;
constexpr float FollowUpDelay = 15;

void failOrder() {
  screens::hideWaiting();
  screens::showToast("生成订单失败，请稍后再试。", 345);
}

// The callback of an order request.
template <class Order>
WebCallback<Order> thenPay(void (*pay)(const Order&)) {
  // All pay types share this check: an order with a code other than 0 ends in failOrder, and `pay`
  // is not called.
  return [pay](const Order& order) {
    if (order.code != 0) return failOrder();
    screens::hideWaiting();
    pay(order);
  };
}

void payWithDeveza(const HwGetOrderResult& order) {
  HwSdkUtil::getInstance()->doSdkPay(order.productid, order.pricetype, order.developerpayload);
}

void payWithAlipay(const AlipayAppGetOrderResult& order) { AlipaySdkUtil::getInstance()->doSdkPay(order.orderinfo); }

void payWithWeChat(const WeChatGetOrderResult& order) {
  WeChatSdkUtil::getInstance()->doSdkPay(order.partnerid, order.noncestr, order.package, order.prepayid,
                                         std::to_string(order.timestamp), order.sign);
}

void payWithQQWallet(const QQWalletGetOrderResult& order) {
  QQWalletSdkUtil::getInstance()->doSdkPay(order.appid, order.bargainorid, order.tokenid, order.sig, order.sigtype,
                                           order.nonce);
}

// A web page, which never reports back.
void payWithLepay(const LepayGetOrderResult& order) {
  PlatformFunction::openURL(order.url);
  // With no callback to wait for, the delayed check is scheduled as soon as the page opens.
  PaymentPlatformAndroid::getInstance()->deliver();
}

bool requestOrder(const std::string& product, const std::string& scene, PayType method) {
  WebManager& web = *app->webManager;
  HwSdkUtil& deveza = *HwSdkUtil::getInstance();
  switch (method) {
    case PayType::Deveza:
      return web.doHwGetOrder(product, deveza.doSdkGetAppId(), deveza.doSdkGetPayId(), thenPay(payWithDeveza));
    case PayType::Alipay: return web.doAlipayAppGetOrder(product, scene, thenPay(payWithAlipay));
    case PayType::WeChat: return web.doWeChatGetOrder(product, settings::WX_APP_ID(), scene, thenPay(payWithWeChat));
    case PayType::QQWallet:
      return web.doQQWalletGetOrder(product, settings::QQZONE_APP_ID(), scene, thenPay(payWithQQWallet));
    case PayType::Lepay: return web.doLepayGetOrder(product, scene, thenPay(payWithLepay));
  }
  return false;
}

}  // namespace

PaymentPlatformAndroid* PaymentPlatformAndroid::getInstance() { return &engine::immortal<PaymentPlatformAndroid>(); }

void PaymentPlatformAndroid::startPay(GoodsName goods, const std::string& scene, PayType method) {
  screens::showWaiting();
  // The order of the tests matters: isValidGoods guards the index into config::goods.
  if (!config::isValidGoods(goods) || !requestOrder(config::goods[goods].productId, scene, method)) failOrder();
}

void PaymentPlatformAndroid::verify(const std::string& data, const std::string& sign, const std::string& algorithm) {
  app->webManager->doHwPayCallback(data, sign, algorithm, [this](const HwPayCallbackResult& result) {
    if (result.code != 0) return;
    HwSdkUtil::getInstance()->doSdkDeliver(result.purchasetoken);
    deliver();
  });
}

void PaymentPlatformAndroid::deliver() {
  finishPay();
  // Dropping the earlier timer makes the delay count from the latest payment: with ends at 0 and
  // 20, one check runs at 50 and none at 30.
  engine::scheduler().unschedule(this, &PaymentPlatformAndroid::checkDeliver);
  engine::scheduler().scheduleOnce(this, &PaymentPlatformAndroid::checkDeliver, CheckDelay);
}

void PaymentPlatformAndroid::checkDeliver() {
  engine::scheduler().unschedule(this, &PaymentPlatformAndroid::checkDeliver);
  // Zero tells a running chain that a new check was asked for, so it has to be set before the
  // early return. For a new chain, requestDelivery raises it to 1.
  checkCount_ = 0;
  if (checking_) return;
  checking_ = true;
  requestDelivery();
  HwSdkUtil::getInstance()->doSdkRestore();
}

void PaymentPlatformAndroid::finishPay() { screens::hideWaiting(); }

void PaymentPlatformAndroid::requestDelivery() {
  ++checkCount_;
  app->webManager->doPurchaseDeliver([this](const DeliverResult& result) { onDeliveryAnswer(result); });
}

void PaymentPlatformAndroid::onDeliveryAnswer(const DeliverResult& result) {
  if (result.code == 0 && std::ranges::count(result.orders, QVPAYMENTORDER::kDelivered, &QVPAYMENTORDER::status) > 0) {
    dispatchEvent("NTF_DELIVER_SUCCESS");
  }
  // A count of 1 means that nobody asked since the request left, and the chain ends. At 0 one more
  // request follows, and checking_ stays true so that further checks join this chain instead of
  // starting a second.
  if (checkCount_ > 0) {
    checking_ = false;
  } else {
    // Another check was asked for after this request left, so its payment may be newer than this answer.
    engine::scheduler().scheduleOnce(this, &PaymentPlatformAndroid::requestDelivery, FollowUpDelay);
  }
}

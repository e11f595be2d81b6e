#include "web/operations/Command.h"
#include "web/results/Payment.h"

static void read(JsonView json, AlipayAppGetOrderResult& result) { json("orderinfo", result.orderinfo); }
static void read(JsonView json, PageOrderResult& result) { json("url", result.url); }

static void read(JsonView json, AlipayGetOrderResult& result) {
  json("orderinfo", result.orderinfo)("sign", result.sign);
}

static void read(JsonView json, PpGetOrderResult& result) {
  json("orderid", result.orderid)("notifyurl", result.notifyurl)("totalfee", result.totalfee);
}

static void read(JsonView json, QQWalletGetOrderResult& result) {
  json("appid", result.appid)("bargainorid", result.bargainorid)("tokenid", result.tokenid)("sig", result.sig);
  json("sigtype", result.sigtype)("nonce", result.nonce);
}

static void read(JsonView json, WeChatGetOrderResult& result) {
  json("partnerid", result.partnerid)("noncestr", result.noncestr)("package", result.package);
  json("prepayid", result.prepayid)("timestamp", result.timestamp)("sign", result.sign);
}

static void read(JsonView json, HwGetOrderResult& result) {
  json("productid", result.productid)("pricetype", result.pricetype)("developerpayload", result.developerpayload);
}

static void read(JsonView json, HwPayCallbackResult& result) { json("purchasetoken", result.purchasetoken); }
static void read(JsonView json, QVPAYMENTORDER& order) { json("orderid", order.orderid)("status", order.status); }
static void read(JsonView json, DeliverResult& result) { json("orders", result.orders); }
static void read(JsonView json, CheckFirstChargeResult& result) { json("status", result.status); }

static void read(JsonView json, GetDiscountResult& result) {
  for (const JsonView entry : json["list"].elements()) {
    result.discounts.emplace(static_cast<PayType>(entry["method"].asInt()), entry["discount"].asFloat());
  }
}

static void read(JsonView json, QVBROKENCHARGE& offer) {
  json("starttime", offer.starttime)("popup", offer.popup)("presentnum", offer.presentnum);
}

using AlipayAppGetOrderCommand = Command<"/alipay/app/getorder", AlipayAppGetOrderResult>;
using AlipayGetOrderCommand = Command<"/alipay/getorder", AlipayGetOrderResult>;
using AlipayWapGetOrderCommand = Command<"/alipay/wap/getorder", AlipayWapGetOrderResult>;
using PpGetOrderCommand = Command<"/pp/getorder", PpGetOrderResult>;
using LepayGetOrderCommand = Command<"/lepay/getorder", LepayGetOrderResult>;
using QQWalletGetOrderCommand = Command<"/qqwallet/getorder", QQWalletGetOrderResult>;
using WeChatGetOrderCommand = Command<"/wechat/getorder", WeChatGetOrderResult>;
using HwGetOrderCommand = Command<"/deveza/getorder/v4", HwGetOrderResult>;
using UniversalGetOrderCommand = Command<"/universal/getorder", UniversalGetOrderResult>;
using HwPayCallbackCommand = Command<"/deveza/pay/callback/v2", HwPayCallbackResult>;
using PurchaseDeliverCommand = Command<"/purchase/deliver", DeliverResult>;
using AppStoreDeliverCommand = Command<"/appstore/deliver", DeliverResult>;
using GetDiscountCommand = Command<"/purchase/discount", GetDiscountResult>;
using CheckFirstChargeCommand = Command<"/firstcharge/check", CheckFirstChargeResult>;
using BrokenFirstCommand = Command<"/firstcharge/bankrupt/check", BrokenFirstResult>;

bool WebManager::doAlipayAppGetOrder(std::string_view productid, std::string_view scene,
                                     WebCallback<AlipayAppGetOrderResult> done) {
  return get<AlipayAppGetOrderCommand>({{"productid", productid}, {"scene", scene}}, done);
}

bool WebManager::doAlipayGetOrder(std::string_view productid, std::string_view scene,
                                  WebCallback<AlipayGetOrderResult> done) {
  return get<AlipayGetOrderCommand>({{"productid", productid}, {"scene", scene}}, done);
}

bool WebManager::doAlipayWapGetOrder(std::string_view productid, std::string_view scene,
                                     WebCallback<AlipayWapGetOrderResult> done) {
  return get<AlipayWapGetOrderCommand>({{"productid", productid}, {"scene", scene}}, done);
}

bool WebManager::doPpGetOrder(std::string_view productid, std::string_view scene, WebCallback<PpGetOrderResult> done) {
  return get<PpGetOrderCommand>({{"productid", productid}, {"scene", scene}}, done);
}

bool WebManager::doLepayGetOrder(std::string_view productid, std::string_view scene,
                                 WebCallback<LepayGetOrderResult> done) {
  return get<LepayGetOrderCommand>({{"productid", productid}, {"scene", scene}}, done);
}

bool WebManager::doQQWalletGetOrder(std::string_view productid, std::string_view appid, std::string_view scene,
                                    WebCallback<QQWalletGetOrderResult> done) {
  return get<QQWalletGetOrderCommand>({{"productid", productid}, {"appid", appid}, {"scene", scene}}, done);
}

bool WebManager::doWeChatGetOrder(std::string_view productid, std::string_view appid, std::string_view scene,
                                  WebCallback<WeChatGetOrderResult> done) {
  return get<WeChatGetOrderCommand>({{"productid", productid}, {"appid", appid}, {"scene", scene}}, done);
}

bool WebManager::doHwGetOrder(std::string_view productid, std::string_view appid, std::string_view payid,
                              WebCallback<HwGetOrderResult> done) {
  return get<HwGetOrderCommand>({{"productid", productid}, {"appid", appid}, {"payid", payid}}, done);
}

bool WebManager::doUniversalGetOrder(std::string_view productid, int method, std::string_view appid,
                                     std::string_view scene, WebCallback<UniversalGetOrderResult> done) {
  return get<UniversalGetOrderCommand>(
      {{"productid", productid}, {"method", method}, {"appid", appid}, {"scene", scene}}, done);
}

bool WebManager::doHwPayCallback(std::string_view data, std::string_view sign, std::string_view algorithm,
                                 WebCallback<HwPayCallbackResult> done) {
  return post<HwPayCallbackCommand>({{"data", data}, {"sign", sign}, {"algorithm", algorithm}}, done);
}

bool WebManager::doPurchaseDeliver(WebCallback<DeliverResult> done) { return post<PurchaseDeliverCommand>({}, done); }

bool WebManager::doAppStoreDeliver(std::string_view transactionid, std::string_view receipt,
                                   WebCallback<DeliverResult> done) {
  return post<AppStoreDeliverCommand>({{"transactionid", transactionid}, {"receipt", receipt}}, done);
}

bool WebManager::doGetDiscounts(WebCallback<GetDiscountResult> done) { return get<GetDiscountCommand>({}, done); }

bool WebManager::doCheckFirstCharge(WebCallback<CheckFirstChargeResult> done, bool immediate) {
  return get<CheckFirstChargeCommand>({}, done, immediate);
}

bool WebManager::doGetBrokenChargeInfo(WebCallback<BrokenFirstResult> done) {
  return post<BrokenFirstCommand>({}, done);
}

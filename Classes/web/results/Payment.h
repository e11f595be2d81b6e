/*
 * Holds the replies of the payment channels to a new order, along with those for delivery,
 * discounts and first-charge state. Channels with order fields of their own have a type that lists
 * them, while those paid on a web page share PageOrderResult and its url.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/Payment.h"
#include "web/WebResult.h"

// The server makes an order's fields and signatures; they go to the channel's SDK unchanged.

struct AlipayAppGetOrderResult : WebResult {
  std::string orderinfo;
};

struct AlipayGetOrderResult : WebResult {
  std::string orderinfo;
  std::string sign;
};

// An order that is paid on a web page.
struct PageOrderResult : WebResult {
  std::string url;
};

// These three add nothing to PageOrderResult, yet as distinct types they keep each channel's
// callback apart.
struct AlipayWapGetOrderResult : PageOrderResult {};
struct LepayGetOrderResult : PageOrderResult {};
struct UniversalGetOrderResult : PageOrderResult {};

struct PpGetOrderResult : WebResult {
  std::string orderid;
  std::string notifyurl;
  int totalfee = 0;
};

struct QQWalletGetOrderResult : WebResult {
  std::string appid;
  std::string bargainorid;
  std::string tokenid;
  std::string sig;
  std::string sigtype;
  std::string nonce;
};

struct WeChatGetOrderResult : WebResult {
  std::string partnerid;
  std::string noncestr;
  std::string package;
  std::string prepayid;
  int timestamp = 0;
  std::string sign;
};

struct HwGetOrderResult : WebResult {
  std::string productid;
  int pricetype = 0;
  std::string developerpayload;
};

struct HwPayCallbackResult : WebResult {
  std::string purchasetoken;
};

struct DeliverResult : WebResult {
  std::vector<QVPAYMENTORDER> orders;
};

struct GetDiscountResult : WebResult {
  // One value per PayType. Look it up with find, since operator[] would insert 0 for a type that
  // has no entry.
  std::map<PayType, float> discounts;
};

struct CheckFirstChargeResult : WebResult {
  int status = 0;
};

struct BrokenFirstResult : WebResult, QVBROKENCHARGE {};

#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "config/Goods.h"
#include "util/EventWrapper.h"

struct DeliverResult;

// The course of a purchase: an order from the web API, its payment in an SDK of the Android layer, and then the request
// to deliver. Only the server knows whether a payment succeeded, so every one that ends leads to that request.
class PaymentPlatformAndroid : public engine::Ref, public EventWrapper {
 public:
  static PaymentPlatformAndroid* getInstance();

  void startPay(GoodsName goods, const std::string& scene, PayType method = PayType::Deveza);
  // Has the server verify the signed purchase that Deveza's SDK reports.
  void verify(const std::string& data, const std::string& sign, const std::string& algorithm);
  // A payment has ended: checks for a delivery once the server has had time to hear of it.
  void deliver();
  // Checks now, and sends "NTF_DELIVER_SUCCESS" when something was delivered.
  void checkDeliver();
  void finishPay();

 private:
  void requestDelivery();
  void onDeliveryAnswer(const DeliverResult& result);

  bool checking_ = false;
  int checkCount_ = 0;  // Requests sent since the latest checkDeliver().
};

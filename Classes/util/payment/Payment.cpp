/*
 * Decides what comes between a purchase and its order. pay looks at the player's real-name state
 * first; payImmediate then checks the goods, and either opens the picker of pay types or starts
 * the order directly.
 */
#include "util/payment/Payment.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Profile.h"
#include "models/user/UserModel.h"
#include "records/EventInfo.h"
#include "util/payment/PaymentPlatformAndroid.h"

Payment* Payment::getInstance() { return &engine::immortal<Payment>(); }

void Payment::pay(GoodsName goods) {
  engine::log::info("Payment::pay --- name=%d", goods);
  pay(goods, "maingame_shop");
}

void Payment::pay(GoodsName goods, const std::string& scene) {
  engine::log::info("Payment::pay --- name=%d, scene=%s", goods, scene.c_str());
  if (app->userModel->isRealNameVerified()) return payImmediate(goods, scene);

  // The real-name dialog sends this event when it closes.
  QVEVENTINFO afterwards;
  // Where verification is required, the event stays empty, so closing the dialog does not lead on
  // to the purchase. Otherwise it carries the goods and the scene along.
  if (!app->userModel->isRealNameRequiredOnPay()) {
    afterwards = {"EVT_PAY_IMMEDIATE", {{"goodsname", goods}, {"payscene", scene}}};
  }
  app->userModel->notifyRealNameAuth(afterwards);
}

void Payment::payImmediate(GoodsName goods, const std::string& scene) {
  if (!config::isValidGoods(goods)) return engine::log::warning("Payment::payImmediate >>> no such pack: %d", goods);
  if (profile::isMorePayTypeEnabled()) return screens::showPayTypePicker(goods, scene);
  PaymentPlatformAndroid::getInstance()->startPay(goods, scene);
}

void Payment::check() {
  engine::log::info("Payment::check");
  PaymentPlatformAndroid::getInstance()->checkDeliver();
}

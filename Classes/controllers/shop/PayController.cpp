/*
 * Links the payment utility, the first-charge check and the player's view of both. A delivery
 * refreshes the player's info and, while the first-charge chance is open, leads into the check,
 * whose reply stores the status and may announce the extra reward.
 */
#include "controllers/shop/PayController.h"

#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/user/UserModel.h"
#include "util/payment/Payment.h"
#include "web/WebManager.h"
#include "web/results/Payment.h"

namespace {

constexpr int AtOnce = 0;

}  // namespace

PayController::PayController() : BaseController("PayController") {
  handle({{"NTF_DELIVER_SUCCESS", &PayController::onDeliverSuccess},
          {"EVT_CHECK_DELIVER", &PayController::doCheckDeliver},
          {"EVT_CHECK_FIRSTCHARGE", &PayController::doCheckFirstCharge},
          {"EVT_PAY_IMMEDIATE", &PayController::doPayImmediate}});
}

void PayController::onDeliverSuccess() {
  app->userModel->refreshMyInfo();
  dispatchEvent("EVT_SHOW_AWARD_ACTION", "您的充值已经到账，感谢购买。");
  if (app->magicBeanModel->isMagicBeanTime()) dispatchEvent("NTF_UPDATE_MAGICBEAN_INFO");
  // Asked only while the chance is open, so that other deliveries cost no extra request.
  if (app->remoteModel->hasFirstChargeChance()) doCheckFirstCharge(AtOnce);
}

void PayController::doCheckDeliver() { Payment::getInstance()->check(); }

void PayController::doCheckFirstCharge(int queued) {
  const auto checked = [](const CheckFirstChargeResult& result) {
    // Has to be stored first, because hasFirstChargeReward on the next line asks the same model.
    app->remoteModel->setFirstChargeStatus(result.status);
    if (app->remoteModel->hasFirstChargeReward()) dispatchEvent("EVT_SHOW_AWARD_ACTION", "恭喜获得首充额外奖励。");
  };
  // The check runs unseen: a failure is not reported.
  app->webManager->doCheckFirstCharge(request().silent().then(checked), queued == AtOnce);
}

void PayController::doPayImmediate(const engine::Value& purchase) {
  // The goods come as the number of a GoodsName despite the key's wording, while the scene is a
  // text.
  const auto goods = static_cast<GoodsName>(purchase["goodsname"].asInt());
  Payment::getInstance()->payImmediate(goods, purchase["payscene"].asString());
}

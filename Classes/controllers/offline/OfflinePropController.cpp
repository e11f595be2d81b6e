#include "controllers/offline/OfflinePropController.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "Engine/core/Store.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "models/offline/OfflineModel.h"
#include "models/user/UserModel.h"
#include "records/CommonError.h"
#include "util/Format.h"
#include "web/WebManager.h"

namespace {

constexpr int TooFewCoins = 1970;

// Whether the purchase may have gone through unanswered: a common failure, such as no answer or a spoilt one.
bool answerLost(const WebResult& result) { return result.code < 0 && result.code != QVCOMMONERROR::kAccountFrozen; }

std::string newOrderId(uint64_t userId) {
  return util::str_format("%llu-%lld-%d", static_cast<unsigned long long>(userId),
                          static_cast<long long>(engine::clock::nowMillis()), engine::random::between(0, 999999));
}

// The order is forgotten in the same write that stores the pack it bought: a game killed between two writes would come
// back with neither the pack nor the order to send again, while the server had taken the price.
void forgetOrderWithItsPack(bool bought) {
  engine::store().writeTogether([bought] {
    OfflineModel::forgetPendingBuy();
    OfflineModel::getInstance()->buySuccess(bought);
  });
}

}  // namespace

OfflinePropController::OfflinePropController() : BaseController("OfflinePropController") {
  handle({{"EVT_OFFLINE_PROP_USE", &OfflinePropController::onUse}});
}

void OfflinePropController::onUse(int propId) {
  OfflineModel* model = OfflineModel::getInstance();
  const QVOFFLINEPROP prop = model->getProp(propId);
  if (prop.count < 1) return screens::showOfflinePropBuy(prop);
  if (propId != offlineprop::DeckSwitch) return;
  if (model->isBestDeck()) {
    dispatchEvent("CLEAR_OFFLINE_PROP_BUTTON");
    model->setDeckBest();
    toastNotice("您的牌已经是最好的，不需要再换啦！");
  } else {
    screens::showOfflineDeckSwitchUse();
  }
}

OfflineBuyController::OfflineBuyController() : BaseController("OfflineBuyController") {
  handle({{"EVT_OFFLINE_BUY", &OfflineBuyController::onBuy},
          {"EVT_OFFLINE_BUY_AGAIN", &OfflineBuyController::onBuyAgain}});
}

void OfflineBuyController::onBuy(const std::string& productId) {
  OfflineModel::getInstance()->setCurrentBuyProductId(productId);
  const uint64_t userId = app->userModel->getMyUserId();
  const OfflineModel::PendingBuy pending{userId, productId, newOrderId(userId)};
  OfflineModel::rememberPendingBuy(pending);
  app->webManager->doOfflineBuy(productId, pending.orderId, request().always(&OfflineBuyController::onBuyResult));
}

void OfflineBuyController::onBuyAgain() {
  const std::optional<OfflineModel::PendingBuy> pending = OfflineModel::getPendingBuy();
  if (!pending || pending->userId != app->userModel->getMyUserId()) return;
  app->webManager->doOfflineBuy(
      pending->productId, pending->orderId, request().silent().always([pending](const WebResult& result) {
        if (answerLost(result)) return;
        if (result.code != 0) return OfflineModel::forgetPendingBuy();
        OfflineModel* model = OfflineModel::getInstance();
        // The stock is read when the offline game first opens, which may not have happened since the start.
        if (model->getProps().empty()) model->loadProp();
        model->setCurrentBuyProductId(pending->productId);
        forgetOrderWithItsPack(true);
        dispatchEvent("NTF_OFFLINE_PROP_UPDATE");
        // The coins read at the login may have been before the price was taken or after it.
        dispatchEvent("EVT_UPDATE_MY_COIN");
      }));
}

void OfflineBuyController::onBuyResult(const WebResult& result) {
  if (answerLost(result)) {
    OfflineModel::getInstance()->buySuccess(false);
  } else {
    forgetOrderWithItsPack(result.code == 0);
  }
  if (result.code == 0) return dispatchEvent("NTF_OFFLINE_PROP_UPDATE");
  // The player stays at the offline table, so the frozen account is only told, not logged out.
  if (result.code == QVCOMMONERROR::kAccountFrozen) {
    return toastNotice(
        util::str_format("%s请返回大厅可以切换账号。",
                         "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录，如有疑问请联系客服。"));
  }
  if (isCommonError(result)) return;
  if (result.code == TooFewCoins) return screens::showOfflineLackCoin();
  toastRefusal(result.reason);
}

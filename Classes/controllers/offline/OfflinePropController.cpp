#include "controllers/offline/OfflinePropController.h"

#include "app/Screens.h"
#include "models/offline/OfflineModel.h"
#include "records/CommonError.h"
#include "util/Format.h"
#include "web/WebManager.h"

namespace {

constexpr int TooFewCoins = 1970;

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
  handle({{"EVT_OFFLINE_BUY", &OfflineBuyController::onBuy}});
}

void OfflineBuyController::onBuy(const std::string& productId) {
  OfflineModel::getInstance()->setCurrentBuyProductId(productId);
  app->webManager->doOfflineBuy(productId, request().always(&OfflineBuyController::onBuyResult));
}

void OfflineBuyController::onBuyResult(const WebResult& result) {
  OfflineModel::getInstance()->buySuccess(result.code == 0);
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

#include "app/Application.h"
#include "app/Screens.h"
#include "features/shop/pay/PayTypeLayer.h"
#include "features/shop/purchase/BuyPropDialog.h"
#include "features/shop/purchase/MoneyExchangeComfirm.h"
#include "models/shop/ShopModel.h"

namespace screens {
namespace {

constexpr int InShop = 2;  // The shop's own tab knows its items.

}  // namespace

void showBuyDialog(engine::Node* host, const BuyRequest& request) {
  if (app->shopModel->getShopPropsConfig().empty()) {
    showToast("商品正在抓紧准备中，请稍后再来");
    return EventWrapper::dispatchEvent("NTF_GET_SHOP_INFO");
  }
  if (request.item.buypropid < 0 && request.position != InShop) return showToast("无法获取道具信息，请前往商城购买！");
  if (!host) return;
  if (request.item.batchnum < 2) {
    host->addChild(BuyCommonDialog::create(request.costType, request.item, request.position));
  } else {
    host->addChild(BuyPropDialog::create(request.costType, request.item, request.position));
  }
}

void showPayTypePicker(int goods, const std::string& scene) {
  PayTypeLayer::getInstance()->show(static_cast<GoodsName>(goods), scene);
}

void showBuyConfirm(engine::Node* host, int64_t beans) {
  if (host) host->addChild(MoneyExchangeComfirm::create(static_cast<uint64_t>(std::max<int64_t>(beans, 0))));
}

}  // namespace screens

#include "ui/dialogs/offers/Purchases.h"

#include "app/Application.h"
#include "models/shop/ShopModel.h"
#include "util/EventWrapper.h"

namespace {

enum BuyPosition { AtMemberOffer = 1, AtLackOfProps = 4 };

void offer(const QVSHOPITEMINFO& item, BuyPosition position) {
  const BuyRequest request{item, position, ShopModel::getDefaultBuyType(item)};
  EventWrapper::dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

}  // namespace

void offerMonthMembership() { offer(app->shopModel->getShopVipMonthInfo(), AtMemberOffer); }

void offerMissingProp(int propId) { offer(app->shopModel->getShopItemInfoByBuyPropId(propId), AtLackOfProps); }

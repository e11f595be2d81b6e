/*
 * Each named offer looks up its item in the shop model and passes it to offerShopItem, which sends
 * the purchase event with the item, the starting position and a default way of paying.
 */
#include "ui/dialogs/offers/Purchases.h"

#include "app/Application.h"
#include "models/shop/ShopModel.h"
#include "util/EventWrapper.h"

namespace {

enum BuyPosition { AtMemberOffer = 1, AtLackOfProps = 4 };

}  // namespace

void offerShopItem(const QVSHOPITEMINFO& item, int position) {
  // Lives only for this call, as does the pointer that the event carries.
  const BuyRequest request{item, position, ShopModel::getDefaultBuyType(item)};
  EventWrapper::dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void offerMonthMembership() { offerShopItem(app->shopModel->getShopVipMonthInfo(), AtMemberOffer); }

void offerMissingProp(int propId) { offerShopItem(app->shopModel->getShopItemInfoByBuyPropId(propId), AtLackOfProps); }

#pragma once

struct QVSHOPITEMINFO;

// Ask for the purchase dialog of an item of the shop.
void offerMonthMembership();
void offerMissingProp(int propId);
// With the way of paying that the item names first; `position` is where the purchase started (records/Shop.h).
void offerShopItem(const QVSHOPITEMINFO& item, int position);

#pragma once

// Ask for the purchase dialog of an item of the shop.
void offerMonthMembership();
void offerMissingProp(int propId);

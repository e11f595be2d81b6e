/*
 * Checks the arithmetic and wording of the member packages through static functions, without
 * showing a dialog or layer.
 */
#include <gtest/gtest.h>

#include "config/Props.h"
#include "features/shop/scene/BuyVipDialog.h"
#include "features/shop/scene/ShopVipFirstDialog.h"
#include "features/shop/scene/ShopVipLayer.h"

namespace {

// The year upgrade is bought in coins, so it asks the coin price even when beans come first.
TEST(MemberPackagesTest, TheUpgradeAsksTheCoinPriceTimesTheCount) {
  QVSHOPITEMINFO month;
  month.costinfo = {{90000, prop::Beans, 90000}, {3000, prop::Coins, 3000}};
  EXPECT_EQ(BuyVipDialog::priceOf(month, 3), 9000);
  // Without a coin price the result is 0; the bean price is not used in its place.
  month.costinfo = {{90000, prop::Beans, 90000}};
  EXPECT_EQ(BuyVipDialog::priceOf(month, 3), 0);
}

TEST(MemberPackagesTest, TheGiftBagCaptionTurnsTo10kAbove10000) {
  EXPECT_EQ(ShopVipFirstDialog::giftBagCaption(10000), "每周10000豆共4次");
  EXPECT_EQ(ShopVipFirstDialog::giftBagCaption(50000), "每周5万豆共4次");
}

TEST(MemberPackagesTest, PropsThatDoNotFitLeaveRoomForTheMoreButton) {
  const ShopVipLayer::PropRow two = ShopVipLayer::fitProps(2, 600);
  EXPECT_EQ(two.shown, 2);
  EXPECT_EQ(two.gap, 29);
  // Each prop takes 78 with its gap of 20, and the last needs no gap. Four need 4 * 78 - 20 = 292
  // and fit into 300; five would need 370.
  const ShopVipLayer::PropRow five = ShopVipLayer::fitProps(5, 300);
  EXPECT_EQ(five.shown, 4);  // (300 + 20) / 78
  EXPECT_EQ(five.gap, 20);
}

}  // namespace

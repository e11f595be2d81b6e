#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/shop/pay/PayTypeLayer.h"
#include "models/session/LocalStorageModel.h"

namespace {

TEST(PayTypeTest, TheBadgeShowsTheTenthsOrTheHundredths) {
  const std::pair<float, int> cases[] = {{0.8f, 8}, {0.85f, 85}, {0.9f, 9}, {0.95f, 95}, {1.f, 0}, {1.2f, 0}};
  for (const auto& [discount, digits] : cases) EXPECT_EQ(PayTypeLayer::badgeDigits(discount), digits) << discount;
}

class PayTypeLayerTest : public ViewFixture {
 protected:
  PayTypeLayerTest() { startLogic(); }
};

// A fresh installation has nothing remembered: the first method is chosen and remembered. Coins are never discounted.
TEST_F(PayTypeLayerTest, TheFirstMethodIsPreselectedAndCoinsHaveNoDiscount) {
  config::payDiscounts = {{PayType::Alipay, 0.8f}};
  PayTypeLayer* picker = PayTypeLayer::getInstance();
  picker->show(GOODS_COINS_10, "maingame_shop");
  wait(0.5F);
  EXPECT_EQ(picker->chosenMethod(), PayType::Alipay);
  EXPECT_EQ(app->localStorageModel->getPayType(), PayType::Alipay);
  EXPECT_TRUE(shows("1000沐禾币"));
  EXPECT_FALSE(sees("pay/bg_pay_discount.png"));
  EXPECT_FALSE(sees("8.00元"));

  // A second show refreshes the picker that is up.
  picker->show(GOODS_BEANS_10, "maingame_shop");
  wait(0.5F);
  EXPECT_TRUE(shows("10万豆"));
  EXPECT_TRUE(shows("8.00元"));
  EXPECT_EQ(scene()->children().size(), 1U);
  picker->removeFromParent();
  config::payDiscounts.clear();
}

// A discount that is no fraction of the price, as a spoiled answer may give, is none: no badge, the full price.
TEST_F(PayTypeLayerTest, ADiscountThatIsNoFractionOfThePriceIsNone) {
  for (const float discount : {-2.1e11f, 0.f, 3.f}) {
    SCOPED_TRACE(discount);
    config::payDiscounts = {{PayType::Alipay, discount}};
    EXPECT_EQ(getPayDiscount(PayType::Alipay), 1.f);
    PayTypeLayer* picker = PayTypeLayer::getInstance();
    picker->show(GOODS_BEANS_10, "maingame_shop");
    wait(0.5F);
    EXPECT_FALSE(sees("pay/bg_pay_discount.png"));
    picker->removeFromParent();
  }
  config::payDiscounts.clear();
}

// The picker is one of the hall's deep dialogs, not a white form: the ground beside its button is dark, and its parts
// follow one another down the panel with no empty band between them, and none touching the next.
TEST_F(PayTypeLayerTest, ItsPartsStandCloseOnADeepGround) {
  PayTypeLayer* picker = PayTypeLayer::getInstance();
  picker->show(GOODS_BEANS_10, "maingame_shop");
  wait(1);
  const engine::Node* goods = find("购买：");
  const engine::Node* tile = find("pay/bg_pay_item_selected.png");
  const engine::Node* caption = find("确认支付");
  const engine::Node* foot = find("适度娱乐，理性消费");
  ASSERT_TRUE(goods && tile && caption && caption->parent() && foot);
  const engine::Rect button = caption->parent()->worldBounds();
  const float unit = win::scaleFit;
  EXPECT_GE(goods->worldBounds().bottom() - tile->worldBounds().top(), 8 * unit);
  EXPECT_LE(tile->worldBounds().bottom() - button.top(), 60 * unit);
  EXPECT_LE(button.bottom() - foot->worldBounds().top(), 60 * unit);

  const engine::Color ground = pixel(static_cast<int>(button.left() - 60 * unit), static_cast<int>(button.center().y));
  EXPECT_LT(static_cast<int>(std::max({ground.r, ground.g, ground.b})), 90);
  picker->removeFromParent();
}

}  // namespace

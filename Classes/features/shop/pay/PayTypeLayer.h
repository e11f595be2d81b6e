#pragma once

#include <string>
#include <vector>

#include "config/Goods.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

struct GetDiscountResult;

// Where a cash purchase is confirmed and its way to pay chosen: the pack and its price, a tile for each method that
// may pay for it (with the method's discount), and "确认支付". The choice is remembered for the next purchase. There
// is one picker for the whole run.
class PayTypeLayer : public util::ModalLayer {
 public:
  static PayTypeLayer* getInstance();
  bool init();

  // Shows the picker for a pack, or refreshes it when it is up already, and asks for the discounts.
  void show(GoodsName goods, const std::string& scene);
  PayType chosenMethod() const { return method_; }

  // The digits of a discount badge: 0.8 shows 8, 0.85 shows 85; none at 1 or above.
  static int badgeDigits(float discount);

  void onEnter() override;

 private:
  void initView();
  void updateSelected();
  Node* createPaySprite(float width, const PayTypeInfo& method, bool discountable, bool selected);
  Node* createButtonPay(bool pressed);
  void doGetDiscounts();
  void onGetDiscountsComplete(const GetDiscountResult& result);
  void onPayTypeSelected(MenuItem* tile, PayType method);
  void onPay();
  void onClose();

  RefPtr<Node> panel_;
  RefPtr<Node> tiles_;
  RefPtr<Label> name_;
  RefPtr<Label> price_;
  RefPtr<Label> discounted_;
  RefPtr<Label> note_;
  RefPtr<NineSlice> frame_;
  PayType method_ = PayType::Deveza;  // None chosen.
  GoodsName goods_ = GOODS_BEANS_5;
  std::string scene_;
  RefPtr<NineSlice> strike_;
  std::vector<PayTypeInfo> methods_;
};

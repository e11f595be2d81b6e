#pragma once

#include "features/shop/purchase/PurchaseRules.h"
#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// Buys one piece of a shop item, in coins, in beans or for cash. It does not wait for the answer: the shop controller
// and the screen that opened it tell the player how the purchase went.
class BuyCommonDialog : public BaseDialog, public EventWrapper {
 public:
  BuyCommonDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition);
  static BuyCommonDialog* create(int costType, const QVSHOPITEMINFO& item, int buyPosition) {
    return build<BuyCommonDialog>(costType, item, buyPosition);
  }

  int costType() const { return price_.costType; }
  int unitPrice() const { return price_.unitPrice; }

 protected:
  // The layout of the goods block, which the quantity variant moves up.
  struct Layout {
    Size size{672, 400};
    float titleOffset = 70;
    float panelHeight = 145;
    float panelLine = 180;
    float nameLine = 145;
    float descLine = 205;
  };
  explicit BuyCommonDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition, Layout layout);

  void initView() override;
  void onTouchBlank() override;
  virtual void initGoods();
  virtual void initContent() {}
  virtual void initPurchaseMenu();
  virtual void buy();
  void onBuy();
  void updateMoney();
  // Sends the purchase of `quantity` pieces: cash goes to the payment, coins and beans to the shop controller.
  void send(int quantity);

  QVSHOPITEMINFO item_;
  int buyPosition_ = 0;
  purchase::Price price_;
  Layout layout_;
  RefPtr<Node> priceNode_;
};

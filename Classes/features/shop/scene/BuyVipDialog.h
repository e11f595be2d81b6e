#pragma once

#include <vector>

#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// Makes the player a year member: the year package once, or so many month packages, bought in coins.
class BuyVipDialog : public BaseDialog, public EventWrapper {
 public:
  enum MEMBER_TYPE { YearPackage = 1, MonthPackage = 2 };

  BuyVipDialog(int memberType, int buyPosition, int count);
  static BuyVipDialog* create(int memberType, int buyPosition, int count) {
    return build<BuyVipDialog>(memberType, buyPosition, count);
  }

  // What the purchase asks: the coin price of one package, times the count. The purchase is made in coins, so the
  // price is the coin entry's whatever entry comes first.
  static int64_t priceOf(const QVSHOPITEMINFO& package, int count);

 private:
  void initView() override;
  void initContent();
  void initMenu() override;
  static Node* createProps(const std::vector<QVPROPNUM>& props);
  static Node* createProp(const QVPROPNUM& prop);
  Node* createMenuItemSprite(int64_t price, bool pressed);
  void onBuy();

  int buyPosition_;
  int count_;
  QVSHOPITEMINFO package_;
};

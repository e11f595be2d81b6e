#pragma once

#include <vector>

#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// The month membership from a promotion: what it brings (beans at once, four weekly gift bags, a month of extra
// sign-in beans, and the props of a first purchase), bought in coins with one press.
class ShopVipFirstDialog : public BaseDialog, public EventWrapper {
 public:
  ShopVipFirstDialog(const QVSHOPITEMINFO& item, int buyPosition) : item_(item), buyPosition_(buyPosition) {}
  static ShopVipFirstDialog* create(const QVSHOPITEMINFO& item, int buyPosition) {
    return build<ShopVipFirstDialog>(item, buyPosition);
  }

  // The caption of the gift-bag box: "每周%llu豆共4次", or in 万 above 10000.
  static std::string giftBagCaption(uint64_t beans);

 private:
  void initView() override;
  void UpdateMoney();
  void UpdateProp();
  Node* createMoney(uint64_t amount, const std::string& corner, const std::string& caption);
  static Node* createProp(int64_t count, int propId);
  void onMenuCall();
  void onTouchBlank() override {
    playClick();
    removeFromParent();
  }

  QVSHOPITEMINFO item_;
  int buyPosition_;
};

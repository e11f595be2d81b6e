#pragma once

#include "ui/dialogs/BaseDialog.h"

// A purchase failed for want of coins or beans: leads to the shop's tab of that currency, or during a hand straight
// to a cash offer of coins.
class BuyCoinDialog : public BaseDialog, public EventWrapper {
 public:
  enum Currency { Coins = 0, Beans = 1 };

  BuyCoinDialog(int buyPosition, std::string content, int currency)
      : buyPosition_(buyPosition), content_(std::move(content)), currency_(currency) {}
  static BuyCoinDialog* create(int buyPosition, int currency = Coins) {
    return build<BuyCoinDialog>(buyPosition, std::string(), currency);
  }
  static BuyCoinDialog* create(int buyPosition, const std::string& content) {
    return build<BuyCoinDialog>(buyPosition, content, int{Coins});
  }

 private:
  void initView() override;
  void onTouchBlank() override {
    playClick();
    removeFromParent();
  }
  void onMenuCall();
  void showBuyCoin();
  int shopTab() const { return currency_ == Coins ? 1 : 0; }

  int buyPosition_;
  std::string content_;
  int currency_;
};

#pragma once

#include "ui/dialogs/BaseEditDialog.h"

// Inviting a player by his user number: the number is looked up first, his name shown, and the invitation sent once
// confirmed. Each invitation spends a letter.
class FamilyInviteDialog : public BaseEditDialog {
 public:
  static constexpr int NumberTag = 8;

  static FamilyInviteDialog* create() { return build<FamilyInviteDialog>(); }
  void onEnter() override;

 protected:
  void initView() override;
  void updateEditBoxInput(int, const std::string& text) override { number_ = text; }

 private:
  void initContent();
  void onMenuSubmit();
  void onUserInfo();
  void onMenuInvite();

  std::string number_;
  uint64_t userId_ = 0;
  RefPtr<Node> content_;
};

// Buying invitation letters for coins: a count and the price that it comes to.
class FamilyBuyInviteDialog : public BaseEditDialog {
 public:
  static constexpr int CountTag = 7;

  static FamilyBuyInviteDialog* create() { return build<FamilyBuyInviteDialog>(); }
  void onEnter() override;

  // The price of a count of letters, in 64 bits.
  static int64_t priceOf(int64_t count, int pricePerLetter) { return count * pricePerLetter; }

 protected:
  void initView() override;
  void updateEditBoxInput(int tag, const std::string& text) override;

 private:
  void updateCount();
  void onMenuBuy();

  std::string count_ = "1";
  int pricePerLetter_ = 0;
  RefPtr<Node> price_;
};

#pragma once

#include "Engine/widget/EditBox.h"
#include "features/shop/purchase/BuyCommonDialog.h"

// Buys up to `batchnum` pieces of a shop item: a quantity field with plus and minus, and tabs for coins and beans when
// the item can be paid in both. A large bean total asks for the spending confirmation first, and the dialog waits for
// it ("NTF_CONFIRM_BUY"). The quantity lives in its label's text.
class BuyPropDialog : public BuyCommonDialog, public engine::EditBoxDelegate {
 public:
  BuyPropDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition);
  static BuyPropDialog* create(int costType, const QVSHOPITEMINFO& item, int buyPosition) {
    return build<BuyPropDialog>(costType, item, buyPosition);
  }

  int quantity() const;

  void onEnter() override;
  void onExit() override;

 private:
  void initView() override;
  void initContent() override;
  void initPurchaseMenu() override {}
  void buy() override;
  // Taps outside do nothing.
  void onTouchBlank() override {}

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  // Leaving the box has been answered already: it reports its end first.
  void editBoxReturn(engine::EditBox*) override {}
  void updateEditBoxInput(const std::string& text);

  void updateButton();
  Node* createButtonNode(const std::string& icon, int64_t total);
  void updateEditBox(const std::string& text);
  void onBuyTypeChange();
  void onAdd();
  void onDel();
  void confirmBuy();
  void fitBox(float width);
  int64_t total() const;

  RefPtr<Menu> buyMenu_;
  RefPtr<Node> currencies_;
  RefPtr<engine::EditBox> editBox_;
  RefPtr<Label> quantityLabel_;
  std::string lastTyped_;
};

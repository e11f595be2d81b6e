#pragma once

#include "ui/dialogs/BaseDialog.h"

// Says that a payment may arrive late, and leads to customer service.
class ShopPayTipDialog : public BaseDialog, public EventWrapper {
 public:
  static ShopPayTipDialog* create() { return build<ShopPayTipDialog>(); }

 private:
  void initView() override;
  void onContactServiceClick();
};

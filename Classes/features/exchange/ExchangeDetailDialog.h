#pragma once

#include "records/Exchange.h"
#include "ui/dialogs/BaseDialog.h"

// One order as it was when asked for: what, for how much, its number, time and status, and the one step its status
// offers. Only its cross, its button and the back key close it.
class ExchangeDetailDialog : public BaseDialog, public EventWrapper {
 public:
  enum ButtonType { Refresh = 0, WebPage = 1, CloseOnly = 2, Resubmit = 3 };

  explicit ExchangeDetailDialog(const EXCHANGETICKETDETAIL& detail) : detail_(detail) {}
  static ExchangeDetailDialog* create(const EXCHANGETICKETDETAIL& detail) {
    return build<ExchangeDetailDialog>(detail);
  }

  // The status line's words, the hint under it and the button, for a detail.
  struct StatusContent {
    std::string status;
    std::string hint;
    std::string button;
    ButtonType action;
  };
  static StatusContent statusContentOf(const EXCHANGETICKETDETAIL& detail);

 private:
  void initView() override;
  float initStatusContent(float y);
  void onMenuCall(ButtonType action);
  void onTouchBlank() override {}
  void onPressKeyBack() override { removeFromParent(); }

  EXCHANGETICKETDETAIL detail_;
};

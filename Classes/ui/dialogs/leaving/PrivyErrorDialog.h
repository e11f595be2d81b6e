#pragma once

#include "ui/dialogs/BaseDialog.h"

// "加入失败": why a private table could not be joined or watched. Both of its buttons leave the table; a tap beside it
// does nothing.
class PrivyErrorDialog : public BaseDialog, public EventWrapper {
 public:
  explicit PrivyErrorDialog(const std::string& message) : message_(message) {}
  static PrivyErrorDialog* create(const std::string& message) { return build<PrivyErrorDialog>(message); }

 protected:
  void initView() override;
  void onClose(MenuItem* sender) override;
  void onTouchBlank() override {}
  void onPressKeyBack() override { onClose(nullptr); }

 private:
  std::string message_;
};

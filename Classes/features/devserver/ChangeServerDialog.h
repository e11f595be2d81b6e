#pragma once

#include "ui/dialogs/BaseEditDialog.h"

// The developer's choice of web host, and the switch that shows credit scores in a player's information. Either button
// logs in again at once, so that the new host is used.
class ChangeServerDialog : public BaseEditDialog {
 public:
  enum Tag { Reset = 0, Confirm = 1, CreditScore = 2 };
  static ChangeServerDialog* create() { return build<ChangeServerDialog>(); }

 protected:
  void initView() override;
  void updateEditBoxInput(int tag, const std::string& text) override { editedHost_ = text; }
  void onPressKeyBack() override { onClose(nullptr); }

 private:
  void initInput();
  void initCreditScore();
  void onMenuCall(int tag);

  std::string editedHost_;
};

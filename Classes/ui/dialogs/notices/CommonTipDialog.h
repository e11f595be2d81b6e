#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/BaseDialog.h"

// Says why the login policy keeps the player out. Only its buttons close it.
class CommonTipDialog : public BaseDialog, public EventWrapper {
 public:
  enum Id { GuestLoginClosed = 0, GuestsBlocked = 1, UnderAge = 2, RealNameRequired = 3 };

  explicit CommonTipDialog(int id) : id_(id) {}
  static CommonTipDialog* create(int id) { return build<CommonTipDialog>(id); }

 private:
  void initView() override;
  void onTouchBlank() override {}
  void onPressKeyBack() override {}
  void onMenuCall(const QVBUTTONINFO& button);

  int id_;
};

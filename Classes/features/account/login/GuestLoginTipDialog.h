#pragma once

#include "ui/dialogs/BaseDialog.h"

// The disclaimer before a guest login: a guest's data stays on this device. The player goes on as a guest, or turns to
// the pass account; the back key and a tap outside leave him on the login panel.
class GuestLoginTipDialog : public BaseDialog, public EventWrapper {
 public:
  enum Type { ContinueAsGuest = 0, PassAccount = 1 };

  static GuestLoginTipDialog* create() { return build<GuestLoginTipDialog>(); }

 private:
  void initView() override;
  virtual void initContent();
  void initMenu() override;
  static Node* createTip(const std::string& text);

  void onMenuCall(Type type);
};

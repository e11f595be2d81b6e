#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/BaseDialog.h"

// One of the fixed prompts around logging in.
struct LOGINFEEDBACKINFO {
  int index = 0;
  std::string title;
  std::string leftButton;  // Empty for no such button.
  std::string rightButton;
  std::vector<std::string> lines;
  std::string note;  // Empty for none.
};

// The prompts around logging in: not logged in, the login failed, disconnected after a long absence, giving up the
// guest's record, upgrading the guest's account. Its buttons lead back to a login, the panel, the settings or the
// upgrade.
class LoginFeedBackDialog : public BaseDialog, public EventWrapper {
 public:
  enum Index { NotLoggedIn = 0, LoginFailed = 1, Disconnected = 2, LeaveGuest = 3, UpgradeGuest = 4 };
  enum ButtonTag { Right = 0, Left = 1 };

  explicit LoginFeedBackDialog(int index) : info_(getDialogInfoByID(index)) {}
  static LoginFeedBackDialog* create(int index) { return build<LoginFeedBackDialog>(index); }

  // Empty texts and no lines for an index that has no prompt.
  static LOGINFEEDBACKINFO getDialogInfoByID(int index);

 private:
  void initView() override;
  void onTouchBlank() override {}
  void onClose(MenuItem* sender) override;

  void MenuCall(ButtonTag tag);

  LOGINFEEDBACKINFO info_;
};

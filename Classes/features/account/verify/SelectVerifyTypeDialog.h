#pragma once

#include "ui/dialogs/BaseDialog.h"

// Lets a player whose account has both a number and a mail box choose which proves who he is. For a forgotten
// password (action -1) it opens the find-password dialog of the choice, empty; otherwise it tells the account
// controller the choice for the pending action, with the bound number or address.
class SelectVerifyTypeDialog : public BaseDialog, public EventWrapper {
 public:
  static constexpr int ForgottenPassword = -1;

  explicit SelectVerifyTypeDialog(int action) : action_(action) {}
  static SelectVerifyTypeDialog* create(int action) { return build<SelectVerifyTypeDialog>(action); }

 private:
  void initView() override;
  void onMenuMobile() { choose(true); }
  void onMenuEmailBox() { choose(false); }
  void choose(bool byPhone);

  int action_;
};

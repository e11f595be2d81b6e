#pragma once

#include "ui/dialogs/FramedDialog.h"

// Says that something is for members only, and offers membership.
class NonMembersDialog : public FramedDialog {
 public:
  enum Kind { GiftBag = 0, MemberFunction = 1, MemberProp = 2 };

  explicit NonMembersDialog(int kind) : kind_(kind) {}
  static NonMembersDialog* create(int kind) { return build<NonMembersDialog>(kind); }

 private:
  void initView() override;
  void initText();
  void enterSceneAnimation() override { BaseDialog::enterSceneAnimation(); }
  void onMenuCall();

  int kind_;
};

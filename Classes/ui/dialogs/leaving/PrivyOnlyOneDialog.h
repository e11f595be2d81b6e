#pragma once

#include "ui/dialogs/FramedDialog.h"

// Asks the last player of a private room, which ends when he leaves it.
class PrivyOnlyOneDialog : public FramedDialog {
 public:
  static PrivyOnlyOneDialog* create() { return build<PrivyOnlyOneDialog>(); }

 private:
  void initView() override;
  void onEnter() override;
  void onExit() override;
  void onClose(MenuItem*) override { removeFromParent(); }
};

#pragma once

#include "ui/dialogs/FramedDialog.h"

// Asks before leaving an offline game in which a tribute card is at stake.
class OfflineExitDialog : public FramedDialog {
 public:
  static OfflineExitDialog* create() { return build<OfflineExitDialog>(); }

 private:
  void initView() override;
  void onClose(MenuItem*) override { removeFromParent(); }
};

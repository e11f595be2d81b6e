#pragma once

#include "ui/dialogs/FramedDialog.h"

// Asks whether to go on matching when no opponent has been found for long. The cross means yes.
class NonMatchDialog : public FramedDialog {
 public:
  static NonMatchDialog* create() { return build<NonMatchDialog>(); }

 private:
  void initView() override;
  void onClose(MenuItem* sender) override;
};

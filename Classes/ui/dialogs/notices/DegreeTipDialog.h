#pragma once

#include "ui/dialogs/BaseDialog.h"

// The ladder of degrees, and how far the player is from the next.
class DegreeTipDialog : public BaseDialog {
 public:
  static DegreeTipDialog* create() { return build<DegreeTipDialog>(); }

 private:
  void initView() override;
  void initLadder(int myLevel);
  void initProgress(int score, int level);
};

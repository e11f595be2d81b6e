#pragma once

#include "ui/dialogs/FramedDialog.h"

// Says that this version is too old to play, and offers to look for a newer one.
class UpdatePromptDialog : public FramedDialog {
 public:
  static UpdatePromptDialog* create() { return build<UpdatePromptDialog>(); }

 private:
  void initView() override;
  void enterSceneAnimation() override { BaseDialog::enterSceneAnimation(); }
};

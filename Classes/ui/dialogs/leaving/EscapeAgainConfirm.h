#pragma once

#include "ui/dialogs/FramedDialog.h"

// The second question before escaping from a running hand. It stays until the table goes.
class EscapeAgainConfirm : public FramedDialog {
 public:
  static EscapeAgainConfirm* create() { return build<EscapeAgainConfirm>(); }

 private:
  void initView() override;
  void enterSceneAnimation() override { fadeInBox(); }
};

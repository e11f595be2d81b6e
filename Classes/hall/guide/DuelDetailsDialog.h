#pragma once

#include "ui/dialogs/BaseDialog.h"

// "生死局说明": how a duel at a private table is won, as a prepared page. It opens over the private table's rules.
class DuelDetailsDialog : public BaseDialog {
 public:
  static DuelDetailsDialog* create() { return build<DuelDetailsDialog>(); }

 protected:
  void initView() override;
  // Its shade is there at once; only the box fades in.
  void enterSceneAnimation() override { fadeInBox(); }
};

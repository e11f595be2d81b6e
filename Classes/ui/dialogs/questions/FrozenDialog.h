#pragma once

#include "ui/dialogs/FramedDialog.h"

// A moderator's confirmation before freezing a player's account.
class FrozenDialog : public FramedDialog {
 public:
  explicit FrozenDialog(uint64_t userId) : userId_(userId) {}
  static FrozenDialog* create(uint64_t userId) { return build<FrozenDialog>(userId); }

 private:
  void initView() override;

  uint64_t userId_;
};

#pragma once

#include "records/Mammon.h"
#include "ui/dialogs/BaseDialog.h"

// Asks whether to put a hand's winnings into the Mammon pot.
class MammonTipDialog : public BaseDialog, public EventWrapper {
 public:
  explicit MammonTipDialog(const QVMAMMONDEPOSIT& deposit) : deposit_(deposit) {}
  static MammonTipDialog* create(const QVMAMMONDEPOSIT& deposit) { return build<MammonTipDialog>(deposit); }

 private:
  void initView() override;
  void onMenuCall();

  QVMAMMONDEPOSIT deposit_;
};

#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/BaseDialog.h"

// Asks whether to watch a private table, or to stop watching. Leaving does not close it: the scene goes instead.
class WatchDialog : public BaseDialog, public EventWrapper {
 public:
  explicit WatchDialog(const WatchDialogInfo& info) : info_(info) {}
  static WatchDialog* create(const WatchDialogInfo& info) { return build<WatchDialog>(info); }

 private:
  void initView() override;
  void onClose(MenuItem* sender) override;
  void onMenuClick(int action);
  void leave();

  WatchDialogInfo info_;
};

/*
 * Declares a dialog that keeps its own copy of the record passed to create(), so the caller's
 * object may go as soon as the dialog is built.
 */
#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/BaseDialog.h"

// A moderator's confirmation before punishing a player.
class ManagerPunishConfirmDialog : public BaseDialog, public EventWrapper {
 public:
  explicit ManagerPunishConfirmDialog(const QVMANAGERPUNISHINFO& info) : info_(info) {}
  static ManagerPunishConfirmDialog* create(const QVMANAGERPUNISHINFO& info) {
    return build<ManagerPunishConfirmDialog>(info);
  }

 private:
  void initView() override;
  void initContent();
  void onMenuCall();

  QVMANAGERPUNISHINFO info_;
};

#pragma once

#include "records/EventInfo.h"
#include "ui/dialogs/BaseDialog.h"

// Asks for real-name verification before an action. Closing it lets the action go ahead.
class RealNameTipDialog : public BaseDialog, public EventWrapper {
 public:
  explicit RealNameTipDialog(const QVEVENTINFO& action) : action_(action) {}
  static RealNameTipDialog* create(const QVEVENTINFO& action) { return build<RealNameTipDialog>(action); }

 private:
  void initView() override;
  void onMenuCall();
  void onClose(MenuItem* sender) override;

  QVEVENTINFO action_;
};

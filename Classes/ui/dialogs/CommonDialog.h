#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/BaseDialog.h"

// A message box made wholly from a record. Every way out of it sends at most one event.
class CommonDialog : public BaseDialog, public EventWrapper {
 public:
  explicit CommonDialog(QVCOMMONDIALOG record) : record_(std::move(record)) {}
  static CommonDialog* create(const QVCOMMONDIALOG& record) { return build<CommonDialog>(record); }

 private:
  void initView() override;
  void initMenu() override;
  void initContent();

  void onTouchBlank() override;
  void onPressKeyBack() override { onTouchBlank(); }
  void onClose(MenuItem* sender) override { menuClick(record_.closeButton, sender != nullptr); }
  void menuClick(const QVBUTTONINFO& button, bool playSound);

  QVCOMMONDIALOG record_;
};

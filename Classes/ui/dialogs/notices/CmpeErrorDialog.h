#pragma once

#include "ui/dialogs/notices/ErrorDialog.h"

// The error notice in the look of the competition hall.
class CmpeErrorDialog : public ErrorDialog {
 public:
  using ErrorDialog::ErrorDialog;
  static CmpeErrorDialog* create(const std::string& text) { return build<CmpeErrorDialog>(text); }
  static CmpeErrorDialog* create(int code) { return create(unknownError(code)); }

 private:
  void initView() override;
};

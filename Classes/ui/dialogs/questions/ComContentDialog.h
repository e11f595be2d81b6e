#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/FramedDialog.h"

// Three lines with a confirm and a cancel button, whose meaning follows the record's type. It starts out with the texts
// of a chat report.
class ComContentDialog : public FramedDialog {
 public:
  explicit ComContentDialog(const COMMONCONTENT& content) : content_(content) {}
  static ComContentDialog* create(const COMMONCONTENT& content) { return build<ComContentDialog>(content); }
  // The chat report.
  static ComContentDialog* create();

  // Sets whom to report.
  void getCurrentUserId(uint64_t userId) { reportedUserId_ = userId; }
  // Shows the record's texts.
  void setContent();

 private:
  void initView() override;
  void enterSceneAnimation() override { fadeInBox(); }
  void onTouchEnded(const Touch& touch) override;
  void onClose(MenuItem* sender) override;
  void confirm();
  void cancel();

  COMMONCONTENT content_;
  uint64_t reportedUserId_ = 0;
  RefPtr<Label> title_;
  RefPtr<Label> lines_[3];
  RefPtr<LabelButton> confirmButton_;
  RefPtr<LabelButton> cancelButton_;
};

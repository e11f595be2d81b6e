#pragma once

#include "ui/dialogs/BaseDialog.h"

// Asks before every read mail is deleted, as what they still hold is put among the props first.
class MailClearAllDialog : public BaseDialog, public EventWrapper {
 public:
  static MailClearAllDialog* create() { return build<MailClearAllDialog>(); }

 protected:
  void initView() override;
};

#pragma once

#include "ui/dialogs/BaseDialog.h"

// The three ways to reach the operators: the official QQ group, the WeChat account, and the online service.
class ContactUsDialog : public BaseDialog, public EventWrapper {
 public:
  enum Way { JoinGroup = 0, OnlineService = 1, CopyAccount = 2 };
  static ContactUsDialog* create() { return build<ContactUsDialog>(); }

 protected:
  void initView() override;
  void onClose(MenuItem* sender) override;

 private:
  void onMenuCall(int way);
};

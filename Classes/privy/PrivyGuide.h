#pragma once

#include "ui/dialogs/BaseDialog.h"

// The guide to private tables (创建说明): nine fixed lines on the two modes.
class PrivyGuide : public BaseDialog {
 public:
  static PrivyGuide* create() { return build<PrivyGuide>(); }

 private:
  void initView() override;
};

// The room advert (喇叭喊人): one horn spent on a line about this room in the server-wide horn channel, whose
// readers can tap it to join.
class PrivyShoutDialog : public BaseDialog, public EventWrapper {
 public:
  static PrivyShoutDialog* create() { return build<PrivyShoutDialog>(); }
  // The advert's words by the room's kind.
  static std::string advertText();
  void onMenuSend();

 private:
  void initView() override;
  void onTouchBlank() override {}
  void onPressKeyBack() override {}
  void lackHorn();
};

#pragma once

#include "ui/dialogs/BaseDialog.h"

// The hall's invitation: recommend the game to friends, and, as the switches allow, the download code and the
// official group and account.
class QRCodePanel : public BaseDialog, public EventWrapper {
 public:
  enum MenuType { JoinGroup = 0, CopyAccount = 1, Recommend = 2 };

  static QRCodePanel* create() { return build<QRCodePanel>(); }

 private:
  void initView() override;
  void initMenu() override;
  void onMenu(MenuType type);
};

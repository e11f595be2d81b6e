/*
 * Warns that leaving forfeits the tribute card; confirming only sends EVT_EXIT_OFFLINE and does
 * not remove the dialog itself, while cancelling does.
 */
#include "ui/dialogs/leaving/OfflineExitDialog.h"

using enum LabelButtonStyle;

void OfflineExitDialog::initView() {
  initFrame({660, 420});
  initHeading();
  add(box, label("退出后您将失去使用“进贡卡”道具机会，", 28)).at(0, 32);
  add(box, label("确认退出游戏？", 28)).at(0, -28);
  addButton("取消", Green, {-155, -150}, close());
  addButton("确认", Blue, {155, -150}, [] { dispatchEvent("EVT_EXIT_OFFLINE"); });
  initMenu();
}

/*
 * Confirming sends the freeze event with the player's id and closes; cancelling only closes.
 */
#include "ui/dialogs/questions/FrozenDialog.h"

using enum LabelButtonStyle;

void FrozenDialog::initView() {
  setFill(colors::Clear);
  initFrame({660, 400});
  initHeading();
  add(box, label("您将使用管理员权限冻结其账号，请确认是否操作？", 28)).wrap(520).at(0, 30);
  addButton("取消", Blue, {-135, -105}, close());
  addButton("确认冻结", Green, {135, -105}, sendAndClose("EVT_MANAGER_FROZEN", static_cast<int>(userId_)));
  initMenu();
}

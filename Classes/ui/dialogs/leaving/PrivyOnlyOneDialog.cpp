/*
 * Warns the last player that leaving gives up the room; confirming only sends the event, and the
 * dialog also goes on NTF_REMOVE_PRIVY_DIALOG.
 */
#include "ui/dialogs/leaving/PrivyOnlyOneDialog.h"

using enum LabelButtonStyle;

void PrivyOnlyOneDialog::initView() {
  initFrame({660, 420});
  initHeading();
  add(box, fittedLabel("房间里就剩你啦，离开后房间将被收回，确认离开？"));
  addButton("取消", Green, {-155, -150}, close());
  addButton("确认", Blue, {155, -150}, [] { dispatchEvent("EVT_EXIT_GAME"); });
  initMenu();
}

void PrivyOnlyOneDialog::onEnter() {
  FramedDialog::onEnter();
  addEventListener("NTF_REMOVE_PRIVY_DIALOG", [this] { removeFromParent(); });
}

// The listener captures the dialog, so it must go when the dialog leaves the stage.
void PrivyOnlyOneDialog::onExit() {
  removeAllEventListeners();
  FramedDialog::onExit();
}

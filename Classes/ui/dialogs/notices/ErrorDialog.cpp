/*
 * Shows the given text and, on confirming, sends the stored event, if there is one, before
 * removing itself.
 */
#include "ui/dialogs/notices/ErrorDialog.h"

using enum LabelButtonStyle;

void ErrorDialog::initView() {
  initFrame({660, 420});
  initHeading();
  add(box, fittedLabel(text_));
  addButton(
      "确定", Green, {0, -150}, [this] { onMenuCall(); }, 200);
}

void ErrorDialog::onMenuCall() {
  playClick();
  if (!eventName_.empty()) dispatchEvent(eventName_);
  removeFromParent();
}

/*
 * Fills a message box from a record. The buttons, the cross and, where the record allows them, the
 * outside tap and back key all end in menuClick().
 */
#include "ui/dialogs/CommonDialog.h"

void CommonDialog::initView() {
  initBox({660, 420}, wideScale());
  initTitle(record_.title);
  initMenu();
  initContent();
  initKey();
}

void CommonDialog::initMenu() {
  if (!record_.hideClose) BaseDialog::initMenu();
  addButtons({{record_.greenButton.text, LabelButtonStyle::Green, [this] { menuClick(record_.greenButton, true); }},
              {record_.blueButton.text, LabelButtonStyle::Blue, [this] { menuClick(record_.blueButton, true); }}});
}

void CommonDialog::initContent() { add(container, fittedLabel(record_.content)).centered(0, 10); }

void CommonDialog::onTouchBlank() {
  if (record_.closeOnOutside) onClose(nullptr);
}

void CommonDialog::menuClick(const QVBUTTONINFO& button, bool playSound) {
  if (playSound) playClick();
  // The event goes out before the removal because `button` refers into `record_`, which belongs to
  // this dialog.
  if (!button.event.empty()) dispatchEvent(button.event, button.payload);
  removeFromParent();
}

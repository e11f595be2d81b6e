/*
 * Shows the given message with one confirm button; button, cross and back key all end in
 * onClose().
 */
#include "ui/dialogs/leaving/PrivyErrorDialog.h"

namespace {

constexpr float MessageWidth = 532;

}  // namespace

void PrivyErrorDialog::initView() {
  initBox({672, 400});
  initTitle("加入失败", 65);
  Label* message = add(container, label(message_, 28)).centered(0, 30);
  // Only a message wider than this is wrapped.
  if (message && message->width() > MessageWidth) place(message).wrap(MessageWidth);
  initMenu();
  const std::vector<LabelButton*> confirm =
      addButtons({{"确定", LabelButtonStyle::Green, [this] { onClose(nullptr); }}});
  // Half the height is added to keep 30 below the button: a height of 80 gives 70.
  if (!confirm.empty()) place(confirm.front()).atFraction(anchors::Bottom, 0, 30 + confirm.front()->height() / 2);
  initKey();
}

// The sender may be null, so it must stay unused.
void PrivyErrorDialog::onClose(MenuItem*) {
  playClick();
  dispatchEvent("EVT_EXIT_GAME");
  removeFromParent();
}

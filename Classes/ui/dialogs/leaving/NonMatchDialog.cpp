/*
 * Asks whether to keep looking for an opponent; each button sends its own event and then closes
 * the dialog.
 */
#include "ui/dialogs/leaving/NonMatchDialog.h"

using enum LabelButtonStyle;

void NonMatchDialog::initView() {
  setFill(colors::Black.withAlpha(51));
  initFrame({660, 400});
  add(box, label("长时间未匹配到对手，是否继续匹配？", 32)).at(0, 40);
  addButton("稍后再来", Green, {-150, -105}, sendAndClose("EVT_EXIT_GAME"));
  addButton("继续匹配", Blue, {150, -105}, close());
  initMenu();
}

// The continue button ends here too, through close().
void NonMatchDialog::onClose(MenuItem* sender) { sendAndClose("SHOW_AUTO_MATCH_ANIM")(sender); }

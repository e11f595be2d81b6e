/*
 * Builds a two-button question from its record and turns the chosen button's action into an event
 * or a plain removal. Closing it counts as leaving unless the record's closeMode says otherwise.
 */
#include "ui/dialogs/questions/WatchDialog.h"

#include "app/Application.h"
#include "models/table/PrivyModel.h"
#include "models/user/ViewerModel.h"

void WatchDialog::initView() {
  initBox({700, 480}, wideScale());
  initTitle(info_.title);
  add(container, label(info_.content, 30)).centered(0, 30);
  initMenu();
  addButtons({{info_.leftCaption, LabelButtonStyle(info_.leftStyle), [this] { onMenuClick(info_.leftAction); }},
              {info_.rightCaption, LabelButtonStyle(info_.rightStyle), [this] { onMenuClick(info_.rightAction); }}},
             90, 240, 60);
  initKey();
}

void WatchDialog::onMenuClick(int action) {
  playClick();
  switch (action) {
    case WatchDialogInfo::Watch:
      // Sent before the removal, which may free this dialog.
      dispatchEvent("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", app->privyModel->getPrivyId()}, {"password", ""}});
      return removeFromParent();
    case WatchDialogInfo::Leave: return leave();
    case WatchDialogInfo::Stay: return removeFromParent();
  }
}

// ClosingOnlyCloses hands over to the base class; otherwise closing leaves, with a click sound
// only when there is a sender.
void WatchDialog::onClose(MenuItem* sender) {
  if (info_.closeMode == WatchDialogInfo::ClosingOnlyCloses) return BaseDialog::onClose(sender);
  if (sender) playClick();
  leave();
}

void WatchDialog::leave() { dispatchEvent(app->viewerModel->isWatching() ? "NTF_WATCH_GAME_BACK" : "EVT_EXIT_GAME"); }

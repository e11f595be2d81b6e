/*
 * Turns the two identity-check events into dialogs on this layer, listening only between entering
 * and leaving the stage.
 */
#include "hall/AttachedGameDailogs.h"

#include "app/Screens.h"
#include "records/EventInfo.h"
#include "ui/dialogs/notices/RealNameTipDialog.h"

void AttachedGameDailogs::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_REALNAME_TIP", [this](Event* event) {
    // An event that carries no QVEVENTINFO opens no tip.
    if (const auto* action = event->payload<QVEVENTINFO>()) addChild(RealNameTipDialog::create(*action));
  });
  addEventListener("NTF_REALNAME",
                   [this](Event* event) { screens::showRealName(this, event->payload<QVEVENTINFO>()); });
}

void AttachedGameDailogs::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

/*
 * Shows the draw of Mammon, its history and the result screen's deposit button. The draw dialog is
 * either the one that the caller kept or a new one filled from the Mammon model.
 */
#include "Engine/action/Actions.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "features/mammon/MammonButtons.h"
#include "features/mammon/MammonDialog.h"
#include "features/mammon/MammonRecordDialog.h"
#include "models/games/MammonModel.h"

namespace screens {

namespace {
constexpr int Shade = 147;
constexpr float FadeSeconds = 0.3f;
}  // namespace

engine::Node* showMammonDialog(engine::Node* host, engine::Node* kept) {
  // A null `kept`, or a node of another type, gives null here and leads to a new dialog.
  auto* dialog = dynamic_cast<MammonDialog*>(kept);
  if (dialog) {
    dialog->setListenersPaused(false);
  } else {
    if (!host || app->mammonModel->getConfigs().empty()) return kept;
    dialog = MammonDialog::create(app->mammonModel->getConfigs(), app->mammonModel->getItems());
    if (!dialog) return kept;
    // Starts clear, so that the fade below darkens it from nothing to Shade.
    dialog->setOpacity(0);
    host->addChild(dialog);
  }
  dialog->extendRootNode();
  // A fade still running from before would pull the opacity against the new one.
  dialog->stopAllActions();
  dialog->runAction(engine::act::fadeTo(FadeSeconds, Shade));
  app->mammonModel->setMammonHide(false);
  return dialog;
}

engine::Node* createMammonRecord() { return MammonRecordDialog::create(); }

MammonResultEntry* createMammonResult(int win, engine::Node* host) { return MammonResult::create(win, host); }

}  // namespace screens

/*
 * Puts the account dialogs on the screen: the two error dialogs go over the running scene, the
 * identity and trial time dialogs into a host that the caller gives and that must not be null.
 */
#include "app/Screens.h"
#include "features/account/errors/CommonErrorDialog.h"
#include "features/account/errors/FrozenErrorDialog.h"
#include "features/account/experience/ExperienceDialogs.h"
#include "features/account/realname/RealNameDialog.h"

namespace screens {

void showCommonError(int code, const std::string& message, const std::string& contactUrl) {
  if (engine::stage().scene()) CommonErrorDialog::showFor(code, message, contactUrl);
}

void showFrozenError(const QVFREZENERROR& frozen) { showOnScene(FrozenErrorDialog::create(frozen)); }

void showRealName(engine::Node* host, const QVEVENTINFO* next) {
  // Without a `next` the dialog gets an empty event record.
  host->addChild(RealNameDialog::create(next ? *next : QVEVENTINFO{}));
}

void showExperiencePrompt(engine::Node* host) {
  // The clear goes out before the new dialog is added, since sent afterwards it could reach that
  // one as well.
  EventWrapper::dispatchEvent("NTF_EXPMODE_PROMPTCLEAR");
  host->addChild(ExperiencePromptDialog::create());
}

void showExperienceProcess(engine::Node* host) {
  EventWrapper::dispatchEvent("NTF_EXPMODE_PROMPTCLEAR");
  EventWrapper::dispatchEvent("NTF_EXPMODE_PROCESSCLEAR");
  host->addChild(ExperienceProcessDialog::create());
}

}  // namespace screens

#include "app/Screens.h"
#include "features/account/errors/CommonErrorDialog.h"
#include "features/account/errors/FrozenErrorDialog.h"

namespace screens {

void showCommonError(int code, const std::string& message, const std::string& contactUrl) {
  if (engine::stage().scene()) CommonErrorDialog::showFor(code, message, contactUrl);
}

void showFrozenError(const QVFREZENERROR& frozen) { showOnScene(FrozenErrorDialog::create(frozen)); }

}  // namespace screens

/*
 * Switches the capture guard by two events: off without condition, on subject to the exceptions in
 * enableGuard.
 */
#include "controllers/table/ScreenSecureController.h"

#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "util/platform/PlatformFunction.h"

namespace {

// In the excepted cases nothing is called, so the guard keeps its present state and is not
// switched off.
void enableGuard() {
  const UserModel* user = app->userModel;
  if (app->gameVideoModel->isVideoGame() || user->getManagerValid() || user->getAuthLevel() == 0) return;
  PlatformFunction::setScreenSecureEnabled(true);
}

}  // namespace

ScreenSecureController::ScreenSecureController() : BaseController("ScreenSecureController") {
  handle({
      {"EVT_SCREENSECURE_DISABLE", [] { PlatformFunction::setScreenSecureEnabled(false); }},
      {"EVT_SCREENSECURE_ENABLE", enableGuard},
  });
}

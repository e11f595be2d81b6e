/*
 * Runs the countdown of a player's trial time. The reply to the info request fills the experience
 * model and starts a tick of one second, which reads that model, sends reports and prompts as
 * events, and stops itself at the end. Replies to reports write the same model fields, so the
 * server can correct the countdown while it runs.
 */
#include "controllers/identity/ExperienceController.h"

#include "models/session/ExperienceModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Register.h"

namespace {

constexpr const char* RefreshKey = "REFRESH_EXPERIENCE_INFO";
constexpr int ReportEverySeconds = 30;

ExperienceModel* experience() { return app->experienceModel; }

void takeExperience(const ExperienceInfoResult& result) {
  experience()->setLeftTime(result.lefttime);
  experience()->setStatus(result.status);
}

}  // namespace

ExperienceController::ExperienceController() : BaseController("ExperienceController") {
  handle({
      {"EVT_EXPMODE_INFO", &ExperienceController::onExperienceInfo},
      {"EVT_EXPMODE_REPORT", &ExperienceController::doExperienceReport},
  });
}

void ExperienceController::configRefreshInfos() {
  BaseController::configRefreshInfos();
  // Registers the key that doGetExperienceInfo checks and its request refreshes; the base class
  // sets up its own entries first.
  configRefreshInfo(RefreshKey, 10, 1);
}

void ExperienceController::onExperienceInfo() {
  if (!experience()->isOpenEnable()) return;
  doGetExperienceInfo();
  doExperienceReport(1);
}

void ExperienceController::doGetExperienceInfo() {
  if (!isRefreshable(RefreshKey)) return;
  app->webManager->doGetExperienceInfo(
      request().silent().refreshing(RefreshKey).always(&ExperienceController::onExperienceInfoReply));
}

// A lost connection is asked again at once, as long as the throttle allows.
void ExperienceController::onExperienceInfoReply(const ExperienceInfoResult& result) {
  if (result.code == WebResult::kNetworkFailure) return doGetExperienceInfo();
  if (!result.succeeded()) return;
  takeExperience(result);
  if (experience()->isOpenEnable()) dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
  // The old tick is removed first, so a repeated info reply leaves one countdown running instead
  // of two.
  unTick(&ExperienceController::onTick, this);
  tick(&ExperienceController::onTick, this, 1.0f);
}

void ExperienceController::doExperienceReport(int seconds) {
  app->webManager->doExperienceReport(seconds, [](const ExperienceReportResult& result) {
    if (result.succeeded()) takeExperience(result);
  });
}

void ExperienceController::onTick() {
  // The countdown has no purpose once the player is offline or no longer has to verify himself at
  // login.
  if (!app->remoteModel->isOnline() || !app->userModel->isRealNameRequiredOnLogin()) {
    dispatchEvent("NTF_EXPMODE_STATUS");
    return unTick(&ExperienceController::onTick, this);
  }
  const int passed = experience()->getPassedSeconds();
  // Reports at 30, 60, 90 seconds and so on; 0 passes the test as well.
  if (passed % ReportEverySeconds == 0) dispatchEvent("EVT_EXPMODE_REPORT", passed);
  const int left = experience()->getCurLeftTime();
  // The marks are 10 and 20 minutes. The test is for equality, so the prompt comes only on a tick
  // that reads exactly 600 or 1200.
  if (left == 600 || left == 1200) dispatchEvent("NTF_EXPMODE_PROMPT");
  if (experience()->isEnded()) {
    // Stopping the tick first lets the end be reported and announced once.
    unTick(&ExperienceController::onTick, this);
    dispatchEvent("EVT_EXPMODE_REPORT", experience()->getLeftTime());
    dispatchEvent("NTF_EXPMODE_STATUS");
    if (!experience()->getIsShow()) dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
  }
}

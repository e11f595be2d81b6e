#include "controllers/login/PolicyController.h"

#include "config/Settings.h"
#include "util/AppStatistics.h"
#include "util/ReaderWriter.h"
#include "util/platform/AppPermission.h"
#include "util/platform/CSysUtil.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/Sdks.h"
#include "web/WebManager.h"

namespace {

constexpr const char* DeviceIdKey = "DeviceID";

// The first one that the platform ever gave, so that a guest keeps his account.
std::string fixedDeviceId() {
  std::string id = util::ReaderWriter::LoadStringFromXML(DeviceIdKey);
  if (id.empty() && CSysUtil::GetMobileID(id)) util::ReaderWriter::SaveStringToXML(DeviceIdKey, id);
  return id;
}

}  // namespace

PolicyController::PolicyController() : BaseController("PolicyController") {
  handle({
      {"EVT_AUTO_CHECK_POLICY", &PolicyController::onAutoCheckPolicy},
      {"EVT_MANUAL_CHECK_POLICY", &PolicyController::onAppLazyLaunch},
  });
}

void PolicyController::onAutoCheckPolicy() {
  onAppLazyLaunch();
  dispatchEvent("EVT_AUTO_LOGIN");
}

void PolicyController::onAppLazyLaunch() {
  if (launched_ || !AppPermission::getInstance()->hasRequiredPermissions()) return;
  launched_ = true;
  PlatformFunction::launchWithPolicyAgreed();
  AnalyticsSdk::start(settings::UMENG_APP_KEY(), settings::CHANNEL_TYPE());

  const std::string deviceId = fixedDeviceId();
  AppStatistics::getInstance()->doSetDeviceId(deviceId);
  app->webManager->setDeviceId(deviceId);
}

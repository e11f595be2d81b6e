/*
 * Starts version checks in the Android layer and turns the answer into a screen or an event.
 * Automatic and manual checks share one run, guarded by checkRunning_, and manualCheck_ only adds
 * the waiting overlay. Both results pass through finishCheck, which resets the two flags and so
 * allows the next check.
 */
#include "util/platform/AppUpdate.h"

#include <utility>

#include "Engine/core/Ref.h"
#include "app/Screens.h"
#include "util/platform/Jni.h"

namespace {

constexpr jni::JavaClass Updater("com/z4z4/update/AppUpdateUtil");

}  // namespace

AppUpdate* AppUpdate::getInstance() { return &engine::immortal<AppUpdate>(); }

void AppUpdate::doCheckUpdate() { AppUpdatePlatformAndroid::getInstance()->doCheckUpdate(); }

void AppUpdate::doAutoCheckUpdate() {
  // exchange returns the old value, so a call during a running check does not reach the platform
  // again.
  if (!std::exchange(checkRunning_, true)) doCheckUpdate();
}

void AppUpdate::doManualCheckUpdate() {
  manualCheck_ = true;
  doAutoCheckUpdate();
  // A check that was already running may have begun before manualCheck_ was set, so the overlay is
  // requested here too.
  onCheckUpdateBegan();
}

void AppUpdate::doDownloadUpdate(const std::string& url, const std::string& appName, const std::string& progressText,
                                 const std::string& title, bool forced) {
  AppUpdatePlatformAndroid::getInstance()->doDownloadUpdate(url, appName, progressText, title, forced);
}

void AppUpdate::onCheckUpdateBegan() {
  if (manualCheck_) screens::showWaiting();
}

void AppUpdate::onCheckUpdateResultWithoutUpdate() {
  // The flags are reset before the event goes out, so a listener can start a new check.
  finishCheck(false);
  dispatchEvent("SHOW_CHECKUPDATE_NEW");
}

void AppUpdate::onCheckUpdateResultWithUpdate(const std::string& description, const std::string& newestVersion,
                                              const std::string& downloadLink) {
  finishCheck(true);
  screens::showNewVersion(description, newestVersion, downloadLink);
}

void AppUpdate::finishCheck(bool updateFound) {
  manualCheck_ = false;
  checkRunning_ = false;
  updateFound_ = updateFound;
  screens::hideWaiting();
}

AppUpdatePlatformAndroid* AppUpdatePlatformAndroid::getInstance() {
  return &engine::immortal<AppUpdatePlatformAndroid>();
}

void AppUpdatePlatformAndroid::doCheckUpdate() { Updater.call("doCheckUpdate"); }

void AppUpdatePlatformAndroid::doDownloadUpdate(const std::string& url, const std::string& appName,
                                                const std::string& progressText, const std::string& title,
                                                bool forced) {
  Updater.call("doDownloadUpdate", url, appName, progressText, title, forced);
}

/*
 * Asks the Android layer for permissions and sends an event once the answer is in. The event's
 * name waits in pendingEvent between the request and the result.
 */
#include "util/platform/AppPermission.h"

#include "Engine/core/Scheduler.h"
#include "util/platform/Jni.h"

namespace {

constexpr jni::JavaClass Permissions("com/z4z4/permission/AppPermissionUtil");

}  // namespace

AppPermission* AppPermission::getInstance() { return &engine::immortal<AppPermission>(); }

bool AppPermission::hasRequiredPermissions() const {
  return AppPermissionPlatformAndroid::getInstance()->hasRequiredPermissions();
}

void AppPermission::requestRequiredPermissions(const std::string& event) {
  if (hasRequiredPermissions()) return doDispatchEvent(event);
  // Stored before the call, so that even an immediate answer finds it.
  pendingEvent = event;
  AppPermissionPlatformAndroid::getInstance()->requestRequiredPermissions();
}

void AppPermission::onRequestRequiredPermissionsResult(bool) {
  // The dispatch goes through the scheduler instead of running on the calling thread. It gets a
  // copy, because a listener may request again and overwrite pendingEvent.
  engine::scheduler().post([this] { doDispatchEvent(std::string(pendingEvent)); });
}

void AppPermission::doDispatchEvent(const std::string& event) {
  if (!event.empty()) dispatchEvent(event);
}

AppPermissionPlatformAndroid* AppPermissionPlatformAndroid::getInstance() {
  return &engine::immortal<AppPermissionPlatformAndroid>();
}

bool AppPermissionPlatformAndroid::hasRequiredPermissions() const {
  // An Android layer without the method requires none.
  const engine::Value granted = Permissions.tryCall<bool>("hasRequiredPermissions");
  // Null marks a failed call, which call<bool> would turn into false.
  return granted.isNull() || granted.asBool();
}

void AppPermissionPlatformAndroid::requestRequiredPermissions() { Permissions.call("requestRequiredPermissions"); }

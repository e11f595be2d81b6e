#pragma once

#include <string>

#include "util/EventWrapper.h"

// The gate to the platform's permission request.
class AppPermission : public EventWrapper {
 public:
  static AppPermission* getInstance();

  bool hasRequiredPermissions() const;
  // Sends `event` once the platform has answered, whatever the answer; at once when nothing needs asking.
  void requestRequiredPermissions(const std::string& event);
  // May be called on any thread.
  void onRequestRequiredPermissionsResult(bool granted);

 private:
  void doDispatchEvent(const std::string& event);

  std::string pendingEvent;
};

class AppPermissionPlatformAndroid {
 public:
  static AppPermissionPlatformAndroid* getInstance();

  bool hasRequiredPermissions() const;
  void requestRequiredPermissions();
};

#pragma once

#include <string>

#include "util/EventWrapper.h"

// Has the Android layer look for a new version, and shows what it found.
class AppUpdate : public EventWrapper {
 public:
  static AppUpdate* getInstance();

  bool hasUpdate() const { return updateFound_; }

  void doCheckUpdate();
  void doAutoCheckUpdate();
  // For a check that the player asked for: shows the waiting overlay until the answer.
  void doManualCheckUpdate();
  void doDownloadUpdate(const std::string& url, const std::string& appName, const std::string& progressText,
                        const std::string& title, bool forced);

  void onCheckUpdateBegan();
  void onCheckUpdateResultWithoutUpdate();
  void onCheckUpdateResultWithUpdate(const std::string& description, const std::string& newestVersion,
                                     const std::string& downloadLink);

 private:
  void finishCheck(bool updateFound);

  bool manualCheck_ = false;
  bool checkRunning_ = false;
  bool updateFound_ = false;
};

class AppUpdatePlatformAndroid {
 public:
  static AppUpdatePlatformAndroid* getInstance();

  void doCheckUpdate();
  void doDownloadUpdate(const std::string& url, const std::string& appName, const std::string& progressText,
                        const std::string& title, bool forced);
};

#pragma once

#include <string>

#include "records/Share.h"

// What the device does for us: links, other applications, the clipboard, sharing and saving pictures.
class PlatformFunction {
 public:
  // The answer of getConnectedType() for mobile data.
  static constexpr int MobileData = 1;

  // Lets the Android layer start the SDKs that need the player's consent.
  static void launchWithPolicyAgreed();

  // Opens http and https links only.
  static void openURL(const std::string& url);
  static void openApp(const std::string& package, const std::string& parameter);
  static bool canOpenApp(const std::string& package);
  static void openAppInAppMarket(const std::string& package, const std::string& market);
  static void openCurrentAppInAppMarket(const std::string& market);
  static bool canOpenAppMarket(const std::string& market);
  static void openSystemSettings();
  static void showFeedback();

  // Reports a click path, such as "大厅-商城-点击", to the event server.
  static void reportClickEvent(const std::string& name);

  // From 0 to 1.
  static float getBatteryLevel();
  static int getConnectedType();
  static void setScreenSecureEnabled(bool on);

  static void copyText(const std::string& text);
  static std::string getCopyText();

  // `finishEvent` is sent with true when the share succeeded. Only the latest share is answered.
  static void sharePage(SOCIALPLATFORM platform, const std::string& content, const std::string& thumbUrl,
                        const std::string& pageUrl, const std::string& title, const std::string& finishEvent);
  static void shareText(SOCIALPLATFORM platform, const std::string& text, const std::string& finishEvent);
  // `kind` is 0 for a screenshot and 1 for a picture of the share configuration.
  static void shareImage(SOCIALPLATFORM platform, const std::string& imagePath, int kind,
                         const std::string& finishEvent);
  static void shareMini(const std::string& miniId, const std::string& path, const std::string& title,
                        const std::string& thumbUrl, const std::string& pageUrl, const std::string& content,
                        const std::string& finishEvent);
  static void onShareFinish(bool success);

  // Saves a picture to the gallery; `finishEvent` is sent with whether that worked.
  static void onSaveImage(const std::string& path, const std::string& finishEvent);
  static void onSaveImageFinish(bool success);

  // The link that the application was opened with.
  static void onSaveSchemesData(const std::string& path, const std::string& data);
  static void onLaunchAppParams(const std::string& json);
  static std::string getSchemePath();
  static std::string getSchemeData();
};

class AppStatisticsPlatformFunction {
 public:
  // The device's model.
  static std::string getDeviceInfo();
};

#pragma once

#include "Engine/scene/Application.h"
#include "app/AppParts.h"
#include "config/BuildConstants.h"

// The root of the system: launches it, and follows it into the background and back.
class AppDelegate : public engine::Application {
 public:
  static constexpr const char* WindowTitle = LUMEO_GAME_TITLE_CHS;

  // The one of the process, which the library's load entry makes. It is never destroyed.
  static AppDelegate& instance();

  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

 private:
  void initialize();

  AppParts parts_;
};

#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Application.h"
#include "app/AppParts.h"
#include "config/BuildConstants.h"

// The root of the system: launches it, and follows it into the background and back.
class AppDelegate : public engine::Application {
 public:
  static constexpr const char* WindowTitle = LUMEO_GAME_TITLE_CHS;

  // The one of the process, which the library's load entry makes. It is never destroyed.
  static AppDelegate& instance();

  // Before the window opens: begins to read what the first frame shows, which is then read while the window opens.
  void readAheadFirstScreen();
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

 private:
  void initialize();

  AppParts parts_;
  // Until the first screen holds them.
  std::vector<engine::RefPtr<engine::Texture>> firstPictures_;
};

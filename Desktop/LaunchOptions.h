#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

namespace CLI {
class App;
}

namespace desktop {

// How the application is to be started.
struct LaunchOptions {
  std::string dataFolder;  // Empty for the player's own, under XDG_DATA_HOME.
  engine::Size size{1280, 720};
  std::vector<std::string> settings;  // "KEY=VALUE"
  bool noServer = false;
  bool verbose = false;
  std::string link;
  // With no display, no browser and no regard for the player's settings file.
  bool headless = false;
  // Headless, but drawn in a window on the display as a player's is, to measure drawing there.
  bool window = false;
};

// The options that `gouji` and `drive` have in common.
void addLaunchOptions(CLI::App& command, LaunchOptions& options);

}  // namespace desktop

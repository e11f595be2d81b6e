/*
 * Declares the shared options on a CLI11 command and binds them to the caller's LaunchOptions,
 * which must outlive the parsing because the values are written only then. A size that parseSize()
 * refuses is thrown as CLI11's own error.
 */
#include "Desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

namespace desktop {
namespace {

engine::Size parseSize(const std::string& text) {
  constexpr int Smallest = 320;
  constexpr int Largest = 8192;
  int width = 0, height = 0;
  char rest;
  // The %c matches only when something follows the height, so 2 means a clean end: "1280x720"
  // gives 2, "1280x720p" 3 and "1280" 1.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2) {
    throw CLI::ValidationError("--size", "expected a width and a height such as 1280x720, not " + text);
  }
  if (width < height) {
    throw CLI::ValidationError("--size", "expected a landscape size, as wide as it is high or wider, not " + text);
  }
  // The width is at least the height here, so these two tests bound both.
  if (height < Smallest || width > Largest) {
    const std::string least = std::to_string(Smallest), most = std::to_string(Largest);
    throw CLI::ValidationError(
        "--size", "expected a size from " + least + 'x' + least + " to " + most + 'x' + most + ", not " + text);
  }
  return {width, height};
}

}  // namespace

void addLaunchOptions(CLI::App& command, LaunchOptions& options) {
  command.add_option("--data", options.dataFolder, "Where saved games, accounts and the log are kept")
      ->type_name("DIR");
  command
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = parseSize(text); },
          "The window's size, as wide as it is high or wider, from 320x320 to 8192x8192 (1280x720)")
      ->type_name("WxH");
  // One value for each --set, so that a link after it is not taken for another setting.
  command.add_option("--set", options.settings, "Changes a setting for this run; see docs/settings.md")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  command.add_flag("--no-server", options.noServer, "Starts no local server");
  command.add_flag("--verbose", options.verbose, "Prints the whole log");
}

}  // namespace desktop

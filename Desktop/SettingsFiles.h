#pragma once

#include <string>

#include "Desktop/LaunchOptions.h"

namespace desktop {

// Hands the system its settings: the shipped file, then the player's file, then the command line's.
// False, with one logged line, at an entry that is malformed or names no setting.
bool applySettings(const LaunchOptions& options);

// The folder for this run's data, ending with "/". It need not exist yet.
std::string dataFolderOf(const LaunchOptions& options);

// A file that comes with the program.
std::string besideProgram(const std::string& name);

}  // namespace desktop

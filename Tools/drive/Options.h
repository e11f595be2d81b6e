#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Desktop/LaunchOptions.h"

namespace drive {

struct Options {
  desktop::LaunchOptions launch{.headless = true};
  uint64_t seed = 1;
  std::string script;  // Empty for standard input.

  // For the application's process only: its socket to the director, and the Unix time at which its clock starts.
  int channel = -1;
  int64_t clockMillis = 1'717'214'400'000;
};

void addOptions(CLI::App& command, Options& options);

// The command line that gives another `drive` process these options.
std::vector<std::string> argumentsFor(const Options& options);

}  // namespace drive

#pragma once

#include <fstream>
#include <string>
#include <string_view>

// A figure of this process's memory from the kernel's status of it, such as "VmRSS" or "VmHWM", in kilobytes.
inline long processKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// Starts the peak of what the process holds ("VmHWM") again from what it holds now.
inline void restartMemoryPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

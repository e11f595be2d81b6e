#include "Desktop/LargePages.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace desktop {
namespace {

constexpr const char* Settings = "GLIBC_TUNABLES";

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define GOUJI_SANITIZED_ALLOCATOR 1
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GOUJI_SANITIZED_ALLOCATOR 1
#endif

// A sanitizer's allocator, or the one that valgrind preloads, takes no such setting; and a restart would leave
// valgrind behind unless it follows children.
bool hasOwnAllocator() {
#if defined(GOUJI_SANITIZED_ALLOCATOR)
  return true;
#else
  const char* preloaded = std::getenv("LD_PRELOAD");
  return preloaded && std::string_view(preloaded).find("vgpreload") != std::string_view::npos;
#endif
}

std::string systemModes() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(file, modes);
  return modes;
}

}  // namespace

std::optional<std::string> settingsWithLargePages(std::string_view given, std::string_view systemModes) {
  constexpr std::string_view LargePages = "glibc.malloc.hugetlb";
  // With "always" the heaps have them already, with "never" nobody does. A setting of its own, made by this process
  // before it restarted or by whoever started it, has the last word.
  if (systemModes.find("[madvise]") == std::string_view::npos || given.find(LargePages) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(given) + (given.empty() ? "" : ":") + std::string(LargePages) + "=1";
}

void restartWithLargePages(char** argv) {
#if defined(__GLIBC__)
  if (hasOwnAllocator()) return;
  const char* given = std::getenv(Settings);
  const std::optional<std::string> settings = settingsWithLargePages(given ? given : "", systemModes());
  if (!settings) return;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || setenv(Settings, settings->c_str(), 1) != 0) return;
  execv(program.c_str(), argv);
#else
  (void)argv;
#endif
}

}  // namespace desktop

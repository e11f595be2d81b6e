#include "Desktop/Restart.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  return underValgrind();
#endif
}

// The system's large-page modes, as settingsWithLargePages() takes them; empty where it does not tell.
void readSystemModes(char* modes, std::size_t size) {
  modes[0] = '\0';
  const int file = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  const ssize_t read = ::read(file, modes, size - 1);
  close(file);
  modes[read > 0 ? read : 0] = '\0';
}

}  // namespace

bool underValgrind() {
  const char* preloaded = std::getenv("LD_PRELOAD");
  return preloaded && std::strstr(preloaded, "vgpreload");
}

bool settingsWithLargePages(const char* given, const char* systemModes, char* settings, std::size_t size) {
  constexpr const char* LargePages = "glibc.malloc.hugetlb";
  // With "always" the heaps have them already, with "never" nobody does. A setting of its own, made by this process
  // before it restarted or by whoever started it, has the last word.
  if (!std::strstr(systemModes, "[madvise]") || std::strstr(given, LargePages)) return false;
  const int length = std::snprintf(settings, size, "%s%s%s=1", given, *given ? ":" : "", LargePages);
  if (length < 0 || static_cast<std::size_t>(length) >= size) {
    if (size > 0) settings[0] = '\0';
    return false;
  }
  return true;
}

void restartWithLargePages(char** argv) {
#if defined(__GLIBC__)
  if (hasOwnAllocator()) return;
  const char* given = std::getenv(Settings);
  char modes[256];
  readSystemModes(modes, sizeof modes);
  char settings[4096];
  if (!settingsWithLargePages(given ? given : "", modes, settings, sizeof settings)) return;
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0 || setenv(Settings, settings, 1) != 0) return;
  program[length] = '\0';
  execv(program, argv);
#else
  (void)argv;
#endif
}

}  // namespace desktop

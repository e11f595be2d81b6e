#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Desktop/LargePages.h"

// The program is only this: the game, and the hundred and more libraries that it needs, are loaded from beside it once
// it has restarted for the heaps' large pages, if it has to. Were it linked with them, the system would load them all
// and resolve their symbols once more for the restart, which takes longer than opening the window.
int main(int argc, char** argv) {
  desktop::restartWithLargePages(argv);
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  void* const game =
      error ? nullptr : dlopen((program.parent_path() / "libgouji-game.so").c_str(), RTLD_LAZY | RTLD_GLOBAL);
  using Run = int (*)(int, char**);
  const auto run = game ? reinterpret_cast<Run>(dlsym(game, "runGame")) : nullptr;
  if (!run) {
    std::fprintf(stderr, "error: %s\n", error ? error.message().c_str() : dlerror());
    return EXIT_FAILURE;
  }
  return run(argc, argv);
}

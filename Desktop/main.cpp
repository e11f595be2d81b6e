#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Desktop/LargePages.h"

// The program is only this: the game, and the hundred and more libraries that it needs, are loaded from beside it once
// it has restarted for the heaps' large pages, if it has to. Were it linked with them, the system would load them all
// and resolve their symbols once more for the restart, which takes longer than opening the window. They are kept out of
// the scope that every library loaded later searches first: the OpenGL driver, loaded as the window opens, would
// otherwise look each of its tens of thousands of symbols up in all of them before its own, for a tenth of the start.
int main(int argc, char** argv) {
  desktop::restartWithLargePages(argv);
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  void* const game =
      error ? nullptr : dlopen((program.parent_path() / "libgouji-game.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
  using Run = int (*)(int, char**);
  const auto run = game ? reinterpret_cast<Run>(dlsym(game, "runGame")) : nullptr;
  if (!run) {
    std::fprintf(stderr, "error: %s\n", error ? error.message().c_str() : dlerror());
    return EXIT_FAILURE;
  }
  return run(argc, argv);
}

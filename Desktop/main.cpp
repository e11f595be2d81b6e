#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Desktop/Restart.h"

// The program is only this: the game, and the hundred and more libraries that it needs, are loaded from beside it once
// it has restarted for the heaps' large pages, if it has to. Were it linked with them, the system would load them all
// and resolve their symbols once more for the restart, which takes longer than opening the window; and it uses not
// even the C++ library, which the first start would otherwise load for nothing. They are kept out of the scope that
// every library loaded later searches first: the OpenGL driver, loaded as the window opens, would otherwise look each
// of its tens of thousands of symbols up in all of them before its own, for a tenth of the start.
int main(int argc, char** argv) {
  desktop::restartWithLargePages(argv);
  constexpr const char* Game = "libgouji-game.so";
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  char* const folderEnd = length > 0 && length < PATH_MAX ? static_cast<char*>(memrchr(path, '/', length)) : nullptr;
  if (!folderEnd || folderEnd + 1 + std::strlen(Game) >= path + sizeof path) {
    std::fprintf(stderr, "error: cannot tell where the program lies\n");
    return EXIT_FAILURE;
  }
  std::strcpy(folderEnd + 1, Game);
  void* const game = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
  using Run = int (*)(int, char**);
  const auto run = game ? reinterpret_cast<Run>(dlsym(game, "runGame")) : nullptr;
  if (!run) {
    std::fprintf(stderr, "error: %s\n", dlerror());
    return EXIT_FAILURE;
  }
  return run(argc, argv);
}

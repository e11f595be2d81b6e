#pragma once

#include <cstddef>

// What the program does before it loads the game: written without the C++ library, so that the program, started twice
// where it restarts, loads only the C library before the game's own libraries.
namespace desktop {

// Has the C library back its heaps with the system's large pages where the system gives them only to memory that asks
// for them. A frame walks nodes and lists spread over a few hundred megabytes of heap, and with small pages the
// processor cannot keep the translations of all those addresses from one frame to the next: each frame starts by
// looking many of them up again. The C library takes the setting only as a process starts, so the program starts
// itself once more with it in its environment, which its child processes then inherit. Call it first thing in main(),
// best in a program that has loaded little yet, since a restart loads its libraries again; it returns when there is
// nothing to restart for, or the restart failed.
void restartWithLargePages(char** argv);

// The C library's settings to restart with, given those in the environment and the system's large-page modes ("always
// [madvise] never", the chosen one in brackets), written into `settings` of `size` bytes; false, with nothing written,
// when a restart would gain nothing or they do not fit.
bool settingsWithLargePages(const char* given, const char* systemModes, char* settings, std::size_t size);

// Whether the program runs under valgrind, which preloads its own allocator and runs the code from its translations.
bool underValgrind();

}  // namespace desktop

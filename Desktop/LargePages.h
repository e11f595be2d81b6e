#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// Has the C library back its heaps with the system's large pages where the system gives them only to memory that asks
// for them. A frame walks nodes and lists spread over a few hundred megabytes of heap, and with small pages the
// processor cannot keep the translations of all those addresses from one frame to the next: each frame starts by
// looking many of them up again. The C library takes the setting only as a process starts, so the program starts
// itself once more with it in its environment, which its child processes then inherit. Call it first thing in main();
// it returns when there is nothing to restart for, or the restart failed.
void restartWithLargePages(char** argv);

// The C library's settings to restart with, given those in the environment and the system's large-page modes ("always
// [madvise] never", the chosen one in brackets); nothing when a restart would gain nothing.
std::optional<std::string> settingsWithLargePages(std::string_view given, std::string_view systemModes);

}  // namespace desktop

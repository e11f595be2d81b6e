/*
 * Narrows the calling thread's affinity to the hardware threads of its present core, and widens it
 * again while an Anywhere lives. The core's processors come from the system's sibling list, cut
 * down to those that the thread may use. Both masks are stored per thread, and Anywhere switches
 * between them.
 */
#include "Engine/core/Cores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string>

#include "Engine/core/Log.h"

namespace engine::cores {
namespace {

// Of the kept thread: where it is kept, where the process could run before, and how many `Anywhere` are open.
struct Kept {
  bool is = false;
  cpu_set_t core{};
  cpu_set_t everywhere{};
  int widened = 0;
};
// A thread started by a kept one inherits the system's mask but not this record, so an Anywhere
// opened there changes nothing.
thread_local Kept kept;

std::vector<int> processorsIn(const cpu_set_t& set) {
  std::vector<int> processors;
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (CPU_ISSET(processor, &set)) processors.push_back(processor);
  }
  return processors;
}

bool contains(const std::vector<int>& processors, int processor) {
  return std::ranges::find(processors, processor) != processors.end();
}

// "0-3,8": nothing when it is not such a list.
std::optional<std::vector<int>> parseList(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::vector<int> processors;
  const auto number = [&](int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The upper bound keeps each processor within what a cpu_set_t can hold, and keeps a range
    // from growing without limit.
    if (error != std::errc() || value < 0 || value >= CPU_SETSIZE) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
  };
  // Each round takes one number or range: "0-3,8" adds 0 to 3, then 8. A comma at the end fails,
  // as a number must follow it.
  for (;;) {
    int first = 0;
    if (!number(first)) return std::nullopt;
    int last = first;
    if (text.starts_with('-')) {
      text.remove_prefix(1);
      if (!number(last) || last < first) return std::nullopt;
    }
    for (int processor = first; processor <= last; ++processor) processors.push_back(processor);
    if (text.empty()) return processors;
    if (!text.starts_with(',')) return std::nullopt;
    text.remove_prefix(1);
  }
}

}  // namespace

std::vector<int> coreOf(int processor, std::string_view siblings, const std::vector<int>& allowed) {
  if (static_cast<int>(allowed.size()) < LeastProcessors || !contains(allowed, processor)) return {};
  std::vector<int> core;
  if (const std::optional<std::vector<int>> listed = parseList(siblings)) {
    for (const int sibling : *listed) {
      if (contains(allowed, sibling)) core.push_back(sibling);
    }
  }
  // Reached with an empty core when the list was unreadable, as when its file could not be opened
  // and the text stayed empty.
  if (!contains(core, processor)) core = {processor};
  return core;
}

bool keepThisThreadOnItsCore() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  const int processor = sched_getcpu();
  if (processor < 0) return false;
  std::ifstream file("/sys/devices/system/cpu/cpu" + std::to_string(processor) + "/topology/thread_siblings_list");
  std::string siblings;
  std::getline(file, siblings);
  const std::vector<int> core = coreOf(processor, siblings, processorsIn(allowed));
  if (core.empty()) return false;
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const int each : core) CPU_SET(each, &set);
  if (sched_setaffinity(0, sizeof set, &set) != 0) return false;
  // Recorded only once the system has accepted the new mask; `allowed` was read before the
  // narrowing, so it is the mask to go back to.
  kept = {.is = true, .core = set, .everywhere = allowed};
  std::string listed;
  for (const int each : core) listed += (listed.empty() ? "" : ",") + std::to_string(each);
  log::info("The frames keep to processor %s", listed.c_str());
  return true;
}

Anywhere::Anywhere() : kept_(kept.is) {
  // Only the outermost Anywhere changes the mask; inner ones just count. The destructor goes by
  // kept_, so one opened before the thread was kept does not lower a count that it never raised.
  if (kept_ && kept.widened++ == 0) sched_setaffinity(0, sizeof kept.everywhere, &kept.everywhere);
}

Anywhere::~Anywhere() {
  if (kept_ && --kept.widened == 0) sched_setaffinity(0, sizeof kept.core, &kept.core);
}

}  // namespace engine::cores

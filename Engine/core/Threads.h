#pragma once

#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

// Starting threads. The system may have no room for another (its limit of threads, or of address space): a start then
// throws std::system_error, as std::thread does, and its caller fails that one task.
namespace engine::threads {

// Tests make the next starts fail as the system would.
inline std::atomic<bool>& refusesStarts() {
  static std::atomic<bool> refuses = false;
  return refuses;
}

inline void throwIfRefused() {
  if (refusesStarts().load()) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "no thread can be started");
  }
}

template <class Work>
std::thread start(Work&& work) {
  throwIfRefused();
  return std::thread(std::forward<Work>(work));
}

template <class Work>
std::jthread startJoined(Work&& work) {
  throwIfRefused();
  return std::jthread(std::forward<Work>(work));
}

template <class Work>
auto async(Work&& work) {
  throwIfRefused();
  return std::async(std::launch::async, std::forward<Work>(work));
}

}  // namespace engine::threads

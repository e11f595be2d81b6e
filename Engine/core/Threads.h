#pragma once

#include <pthread.h>

#include <atomic>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>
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

// A thread that nobody joins, detached as it starts. The sanitizers see only that: one detached afterwards is to them a
// thread that ended unjoined, whose record keeps its id, and so, with the sanitizers of this build, is one joined. Once the system gives that id to a later thread, the leak
// check looks for that thread's pointers on the ended one's stack and reports what only the later thread holds as
// leaked.
template <class Work>
void startDetached(Work&& work) {
  throwIfRefused();
  using Task = std::decay_t<Work>;
  auto task = std::make_unique<Task>(std::forward<Work>(work));
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  const auto run = [](void* started) noexcept -> void* {
    const std::unique_ptr<Task> owned(static_cast<Task*>(started));
    (*owned)();
    return nullptr;
  };
  const int failed = pthread_create(&thread, &attributes, run, task.get());
  pthread_attr_destroy(&attributes);
  if (failed != 0) throw std::system_error(failed, std::generic_category(), "no thread can be started");
  static_cast<void>(task.release());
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

#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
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

// Tests make the thread that starts another go on only this long after the new one has begun, as it may on a loaded
// machine.
inline std::atomic<int>& startersLagMilliseconds() {
  static std::atomic<int> lag = 0;
  return lag;
}

// Tests make a thread started detached begin its work only this long after it has started, as it may on a loaded
// machine.
inline std::atomic<int>& startedLagMilliseconds() {
  static std::atomic<int> lag = 0;
  return lag;
}

// Tests make a thread started detached end only this long after its work is done, as it may on a loaded machine.
inline std::atomic<int>& endingLagMilliseconds() {
  static std::atomic<int> lag = 0;
  return lag;
}

template <class Work>
std::thread start(Work&& work) {
  throwIfRefused();
  return std::thread(std::forward<Work>(work));
}

// A thread that nobody joins, detached as it starts. The sanitizers see only that: one detached afterwards is to them a
// thread that ended unjoined, whose record keeps its id, and so, with the sanitizers of this build, is one joined. Once
// the system gives that id to a later thread, the leak check looks for that thread's pointers on the ended one's stack
// and reports what only the later thread holds as leaked.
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
    if (const int lag = startedLagMilliseconds().load(); lag > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(lag));
    }
    (*owned)();
    if (const int lag = endingLagMilliseconds().load(); lag > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(lag));
    }
    return nullptr;
  };
  const int failed = pthread_create(&thread, &attributes, run, task.get());
  pthread_attr_destroy(&attributes);
  if (failed != 0) throw std::system_error(failed, std::generic_category(), "no thread can be started");
  static_cast<void>(task.release());
  if (const int lag = startersLagMilliseconds().load(); lag > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(lag));
  }
}

// What work on a thread of its own gives. The thread starts detached, as the sanitizers keep the record of a joined one
// too; going, this waits for the work to be done, as a join would.
template <class Result>
class Outcome {
 public:
  Outcome() = default;
  explicit Outcome(std::future<Result> future) : future_(std::move(future)) {}
  Outcome(Outcome&&) noexcept = default;
  Outcome& operator=(Outcome&& other) noexcept {
    wait();
    future_ = std::move(other.future_);
    return *this;
  }
  ~Outcome() { wait(); }

  bool valid() const { return future_.valid(); }
  void wait() const {
    if (future_.valid()) future_.wait();
  }
  template <class Rep, class Period>
  std::future_status wait_for(const std::chrono::duration<Rep, Period>& patience) const {
    return future_.wait_for(patience);
  }
  Result get() { return future_.get(); }

 private:
  std::future<Result> future_;
};

template <class Work>
auto async(Work&& work) {
  using Result = std::invoke_result_t<std::decay_t<Work>&>;
  std::packaged_task<Result()> task(std::forward<Work>(work));
  std::future<Result> future = task.get_future();
  startDetached(std::move(task));
  return Outcome<Result>(std::move(future));
}

// Work whose end its owner waits for, as for a thread that it joins.
template <class Work>
Outcome<void> startJoined(Work&& work) {
  return async(std::forward<Work>(work));
}

}  // namespace engine::threads

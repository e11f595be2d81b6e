#include "Engine/core/Threads.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

using namespace std::chrono_literals;

namespace {

// Set in the copy of this test that runs as the first process of a namespace of process ids of its own.
constexpr const char* InOwnIds = "GOUJI_TEST_IN_OWN_IDS";
constexpr int NoNamespace = 77;

bool isGone(pid_t thread) { return !std::filesystem::exists("/proc/self/task/" + std::to_string(thread)); }

// The next thread or process of this namespace gets the id `next`.
bool giveNextId(pid_t next) {
  const int file = open("/proc/sys/kernel/ns_last_pid", O_WRONLY);
  if (file < 0) return false;
  const std::string last = std::to_string(next - 1);
  const bool written = write(file, last.data(), last.size()) == static_cast<ssize_t>(last.size());
  close(file);
  return written;
}

// A detached thread ends; the system gives its id to a thread started later, which alone holds a block. The leak
// check must find the block on that thread's stack.
void checkAThreadWithAnEndedThreadsId() {
  std::atomic<pid_t> ended = 0;
  engine::threads::startDetached([&ended] { ended = gettid(); });
  while (ended == 0 || !isGone(ended)) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(giveNextId(ended));

  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  std::atomic<pid_t> holder = 0;
  std::thread holding([&] {
    void* volatile held = std::malloc(4321);
    holder = gettid();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return done; });
    std::free(held);
  });
  while (holder == 0) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(holder, ended) << "the id did not come again";
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the block held by the later thread counts as leaked";
  {
    const std::lock_guard lock(mutex);
    done = true;
  }
  changed.notify_all();
  holding.join();
}

}  // namespace

// The ids of threads come again once the system has given out all the others, which a busy machine does within
// minutes: in a namespace of its own, this test makes it happen at once.
TEST(Threads, ADetachedThreadThatEndedHidesNoLaterThreadFromTheLeakCheck) {
  if (!__lsan_do_recoverable_leak_check) GTEST_SKIP() << "the leak check is not built in";
  if (std::getenv(InOwnIds)) return checkAThreadWithAnEndedThreadsId();

  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string filter =
      "--gtest_filter=" + std::string(testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
      testing::UnitTest::GetInstance()->current_test_info()->name();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The copy runs as the first process of new namespaces of ids and mounts, with a /proc of its own.
    if (unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) _exit(NoNamespace);
    const pid_t first = fork();
    if (first == 0) {
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("proc", "/proc", "proc", 0, nullptr) != 0)
        _exit(NoNamespace);
      setenv(InOwnIds, "1", 1);
      execl(self.c_str(), self.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (first < 0 || waitpid(first, &status, 0) != first || !WIFEXITED(status)) _exit(EXIT_FAILURE);
    _exit(WEXITSTATUS(status));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

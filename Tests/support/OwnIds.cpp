#include "Tests/support/OwnIds.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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
#include <optional>
#include <string>
#include <thread>

extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

// Set in the copy of a test that runs as the first process of a namespace of process ids of its own.
constexpr const char* InOwnIds = "GOUJI_TEST_IN_OWN_IDS";
constexpr int NoNamespace = 77;

// The next thread or process of this namespace gets the id `next`.
bool giveNextId(pid_t next) {
  const int file = open("/proc/sys/kernel/ns_last_pid", O_WRONLY);
  if (file < 0) return false;
  const std::string last = std::to_string(next - 1);
  const bool written = write(file, last.data(), last.size()) == static_cast<ssize_t>(last.size());
  close(file);
  return written;
}

}  // namespace

bool runsInOwnIds() { return std::getenv(InOwnIds) != nullptr; }

bool leakCheckIsBuiltIn() { return __lsan_do_recoverable_leak_check != nullptr; }

CopyOfTest runThisTestInOwnIds() {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = "--gtest_filter=" + std::string(test.test_suite_name()) + "." + test.name();
  const pid_t child = fork();
  if (child < 0) return CopyOfTest::Failed;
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
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return CopyOfTest::Failed;
  if (WEXITSTATUS(status) == NoNamespace) return CopyOfTest::NoNamespace;
  return WEXITSTATUS(status) == 0 ? CopyOfTest::Passed : CopyOfTest::Failed;
}

bool threadIsGone(pid_t thread) { return !std::filesystem::exists("/proc/self/task/" + std::to_string(thread)); }

std::set<pid_t> threadsOfThisProcess() {
  std::set<pid_t> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    ids.insert(std::stoi(entry.path().filename().string()));
  }
  return ids;
}

void expectTheLeakCheckToSeeALaterThreadWithTheIdOf(pid_t ended) {
  ASSERT_TRUE(runsInOwnIds());
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  std::atomic<pid_t> holder = 0;
  std::optional<std::thread> holding;
  const auto letGo = [&] {
    {
      const std::lock_guard lock(mutex);
      done = true;
    }
    changed.notify_all();
    holding->join();
    holding.reset();
    done = false;
    holder = 0;
  };
  // A thread that the code under test starts at the same moment can take the id first; then it is tried again once
  // that one has ended.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    while (!threadIsGone(ended) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(giveNextId(ended));
    holding.emplace([&] {
      void* volatile held = std::malloc(4321);
      holder = gettid();
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return done; });
      std::free(held);
    });
    while (holder == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (holder == ended || std::chrono::steady_clock::now() >= deadline) break;
    letGo();
  }
  EXPECT_EQ(holder, ended) << "the id did not come again";
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the block held by the later thread counts as leaked";
  letGo();
}

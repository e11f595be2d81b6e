#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// The texts of a log file's lines, without the time and level before them.
std::vector<std::string> textsIn(const std::string& path) {
  std::vector<std::string> texts;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const size_t text = line.find(": ");
    texts.push_back(text == std::string::npos ? line : line.substr(text + 2));
  }
  return texts;
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
  return texts;
}

struct LogTest : testing::Test {
  TemporaryFolder folder;
  std::string path = folder.path() + "test.log";

  ~LogTest() override { log::flush(); }
};

// Each thread's lines reach the file whole and in the order in which it logged them.
TEST_F(LogTest, KeepsEveryThreadsLinesInOrder) {
  ASSERT_TRUE(log::openFile(path));
  constexpr int Threads = 4;
  constexpr int Lines = 2000;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < Threads; ++thread) {
    threads.emplace_back([thread] {
      for (int i = 0; i < Lines; ++i) log::info("thread %d line %d", thread, i);
    });
  }
  for (std::thread& thread : threads) thread.join();
  log::flush();

  std::vector<std::vector<std::string>> byThread(Threads);
  for (const std::string& text : textsIn(path)) {
    int thread = -1;
    if (std::sscanf(text.c_str(), "thread %d", &thread) == 1 && thread >= 0 && thread < Threads) {
      byThread[thread].push_back(text);
    }
  }
  for (int thread = 0; thread < Threads; ++thread) {
    EXPECT_EQ(byThread[thread], numbered("thread " + std::to_string(thread) + " line ", Lines));
  }
}

// Lines written together still turn the file over where the next line would take it past its bound, and the file
// before keeps the lines before.
TEST_F(LogTest, TheFileIsBounded) {
  constexpr size_t Bound = 1000;
  ASSERT_TRUE(log::openFile(path, Bound));
  for (int line = 0; line < 100; ++line) log::info("line %d", line);
  log::flush();
  const std::string text = files::read(path).value();
  EXPECT_LE(text.size(), Bound);
  EXPECT_THAT(text, testing::EndsWith("line 99\n"));

  EXPECT_LE(std::filesystem::file_size(path + ".1"), Bound);
  EXPECT_GT(std::filesystem::file_size(path + ".1") + text.size() / textsIn(path).size(), Bound);
  std::vector<std::string> texts = textsIn(path + ".1");
  const std::vector<std::string> newest = textsIn(path);
  texts.insert(texts.end(), newest.begin(), newest.end());
  const std::vector<std::string> all = numbered("line ", 100);
  EXPECT_EQ(texts, std::vector(all.end() - std::ssize(texts), all.end()));
}

TEST_F(LogTest, ALineHasItsTimeAndLevelAndAnOverlongTextIsCut) {
  ASSERT_TRUE(log::openFile(path, 100'000));
  log::warning("first %d", 1);
  log::info("%s", std::string(5000, 'x').c_str());
  log::flush();
  const std::string text = files::read(path).value();
  const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}";
  EXPECT_THAT(text, testing::MatchesRegex(stamp + " warning: first 1\n" + stamp + " info: x{4095}\n"));
}

// A line's time is the wall clock's, to the millisecond, also as the seconds and the minutes turn.
TEST_F(LogTest, ALineIsStampedWithTheTimeItWasMade) {
  ASSERT_TRUE(log::openFile(path, 100'000));
  const auto stampOf = [](int64_t millis) {
    const time_t seconds = millis / 1000;
    tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t made = strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + made, sizeof text - made, ".%03d", static_cast<int>(millis % 1000));
    return std::string(text);
  };
  std::vector<std::string> expected;
  clock::simulate(1'717'214'457'250);
  for (int frame = 0; frame < 260; ++frame) {
    if (frame % 13 == 0) {
      expected.push_back(stampOf(clock::nowMillis()) + " info: " + std::to_string(frame));
      log::info("%d", frame);
    }
    clock::advanceFrame(clock::FrameSeconds);
  }
  // Back in time, and on by more than a minute.
  for (const int64_t millis : {1'717'214'400'999, 1'717'214'400'001, 1'717'214'521'500}) {
    clock::simulate(millis);
    expected.push_back(stampOf(millis) + " info: " + std::to_string(millis));
    log::info("%lld", static_cast<long long>(millis));
  }
  clock::useRealTime();
  log::flush();
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  EXPECT_EQ(lines, expected);
}

// The log makes the commonest conversions itself and leaves the rest to printf: a line reads the same either way.
TEST_F(LogTest, ALineReadsAsPrintfWritesIt) {
  std::vector<std::string> lines;
  log::setObserver([&lines](log::Level, const std::string& line) { lines.push_back(line); });
  std::vector<std::string> printed;
  const auto both = [&](const char* format, auto... arguments) {
    char text[256];
    std::snprintf(text, sizeof text, format, arguments...);
    printed.emplace_back(text);
    log::info(format, arguments...);
  };
  both("plain, 100%% sure%s", "");
  both("Player%d:大王=%d, 小王=%d, 2=%d", 3, -2, 0, 2147483647);
  both("%i %u %x|", INT_MIN, UINT_MAX, 0xbeefu);
  both("%ld %lu %lld %llu %lx %lli", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX, 255ul, -1ll);
  both("%zu %zd %zx", size_t{42}, ptrdiff_t{-42}, SIZE_MAX);
  both("%s向%s|%c|%s", "上家", "", 'x', static_cast<const char*>(nullptr));
  both("%d|%5d|%-3s|%.2f|%p|%hd|%X", -1, 7, "a", 1.5, static_cast<void*>(&lines), short{-3}, 0xabu);
  log::setObserver(nullptr);
  EXPECT_EQ(lines, printed);
}

// Lines held while work is done ahead of its time reach the file only when written, in their order and with their
// levels; other threads' lines and those logged around the work go straight on, and held lines never written are gone.
TEST_F(LogTest, HeldLinesAreWrittenWhenTold) {
  ASSERT_TRUE(log::openFile(path));
  std::vector<std::string> seen;
  log::setObserver([&seen](log::Level level, const std::string& line) {
    seen.push_back((level == log::Level::Warning ? "warning " : "") + line);
  });
  log::HeldLines held;
  held.hold([] {
    log::info("held %d", 1);
    std::thread([] { log::info("another thread's"); }).join();
    log::warning("held %s", "two");
    log::HeldLines inner;
    inner.hold([] { log::info("inner, never written"); });
  });
  log::info("straight on");
  EXPECT_FALSE(held.empty());
  held.write();
  EXPECT_TRUE(held.empty());
  held.write();
  log::setObserver(nullptr);
  log::flush();

  const std::vector<std::string> order{"another thread's", "straight on", "held 1", "warning held two"};
  EXPECT_EQ(seen, order);
  EXPECT_EQ(textsIn(path), (std::vector<std::string>{"another thread's", "straight on", "held 1", "held two"}));
  EXPECT_THAT(files::read(path).value(), testing::HasSubstr(" warning: held two\n"));
}

// Lines that their thread holds for a hand-over that never comes still reach the file, in their order.
TEST_F(LogTest, LinesHeldByTheirThreadReachTheFileUnasked) {
  ASSERT_TRUE(log::openFile(path));
  // The writer has started and waits for lines.
  log::info("held 0");
  log::flush();
  constexpr int Lines = 3;
  std::thread([] {
    log::holdLinesOfThisThread();
    for (int i = 1; i < Lines; ++i) log::info("held %d", i);
  }).join();
  std::vector<std::string> texts;
  for (int tries = 0; tries < 100 && (texts = textsIn(path)).size() < Lines; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(texts, numbered("held ", Lines));
}

// How a child that logs ends.
enum class Ending { Exit, FatalSignal };

// Forks a child that logs `lines` into a pipe that nobody reads until it is about to end, so that its writer is stuck
// in a write while the lines pile up behind it; then reads what reached the pipe. The test's process has logged, and
// so has a writer, which the child does not get.
std::vector<std::string> linesOfAChildThatEnds(const std::string& path, Ending ending, int lines) {
  log::info("before the fork");
  // A thread that is busy as the process forks may leave the child's allocator locked.
  log::flush();
  if (mkfifo(path.c_str(), 0600) != 0) return {"no pipe"};
  int ready[2];
  if (pipe(ready) != 0) return {"no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    std::signal(SIGSEGV, [](int signal) {
      log::flushAtCrash();
      std::signal(signal, SIG_DFL);
      raise(signal);
    });
    if (!log::openFile(path)) _exit(2);
    for (int i = 0; i < lines; ++i) log::info("a line long enough to fill the pipe before long, number %d", i);
    if (write(ready[1], "!", 1) != 1) _exit(3);
    if (ending == Ending::FatalSignal) raise(SIGSEGV);
    std::exit(0);
  }
  close(ready[1]);
  std::ifstream file(path);
  char readiness = 0;
  if (read(ready[0], &readiness, 1) != 1) return {"not ready"};
  close(ready[0]);
  std::vector<std::string> texts;
  for (std::string line; std::getline(file, line);) texts.push_back(line.substr(line.find(": ") + 2));
  int status = 0;
  waitpid(child, &status, 0);
  // The exit's status is not asked for: the leak checker of a test build may find what other tests' threads hold.
  const bool endedAsTold =
      ending == Ending::Exit ? WIFEXITED(status) : WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
  if (!endedAsTold) texts.push_back("ended otherwise");
  return texts;
}

// Neither the exit nor a fatal signal loses a line, nor brings one twice or out of order.
TEST_F(LogTest, EndingTheProcessWritesEveryLine) {
  ASSERT_TRUE(log::openFile(path));
  constexpr int Lines = 5000;
  for (const Ending ending : {Ending::Exit, Ending::FatalSignal}) {
    const std::string pipe = folder.path() + (ending == Ending::Exit ? "exit.log" : "crash.log");
    EXPECT_EQ(linesOfAChildThatEnds(pipe, ending, Lines),
              numbered("a line long enough to fill the pipe before long, number ", Lines))
        << (ending == Ending::Exit ? "exit" : "fatal signal");
  }
}

}  // namespace
}  // namespace engine

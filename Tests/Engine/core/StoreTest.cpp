#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/core/Store.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

struct StoreTest : testing::Test {
  TemporaryFolder folder;
  std::string path = folder.path() + "store.db";
  Store store;
};

TEST_F(StoreTest, KeepsBinaryAndEmptyValuesAndForgetsRemovedOnes) {
  ASSERT_TRUE(store.open(path));
  store.set("a\0b"s, "\0\xFF"s);
  store.set("empty", "");
  store.set("gone", "x");
  ASSERT_TRUE(store.flush());
  store.remove("gone");

  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.get("a\0b"s), "\0\xFF"s);
  EXPECT_EQ(store.get("empty", "fallback"), "");
  EXPECT_FALSE(store.has("gone"));
}

[[noreturn]] void writeUntilKilled(const std::string& path, int reportTo) {
  Store store;
  store.open(path);
  for (int round = 1;; ++round) {
    store.writeTogether([&] {
      store.set("left", std::to_string(round) + std::string(20000, 'x'));
      store.flush();
      store.set("right", std::to_string(round) + std::string(20000, 'x'));
    });
    if (write(reportTo, &round, sizeof round) < 0) _exit(1);
  }
}

TEST_F(StoreTest, ComesBackWholeAfterBeingKilledWhileWriting) {
  for (int attempt = 1; attempt <= 20; ++attempt) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    if (writer == 0) writeUntilKilled(path, reports[1]);
    close(reports[1]);
    int flushed = 0;
    while (flushed < attempt) ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
    usleep(attempt * 37);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(reports[0]);

    ASSERT_TRUE(store.open(path));
    EXPECT_GE(std::atoi(store.get("left").c_str()), flushed);
    EXPECT_TRUE(store.get("left") == store.get("right"));
    store.close();
  }
}

TEST_F(StoreTest, SetsDamagedFilesAsideAndStartsAfresh) {
  for (const std::string number : {"1", "2"}) {
    const std::string junk(5000, number[0]);
    files::write(path, junk);
    ASSERT_TRUE(store.open(path));
    store.set("key", "value");
    EXPECT_TRUE(store.flush());
    store.close();
    EXPECT_TRUE(files::read(path + ".damaged-" + number) == junk);
  }
  EXPECT_FALSE(store.open(folder.path() + "missing/store.db"));
}

}  // namespace
}  // namespace engine

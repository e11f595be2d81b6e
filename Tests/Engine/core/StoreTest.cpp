#include <gmock/gmock.h>
#include <sqlite3.h>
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

// A value set as it stands costs no write: the file changes only with what does change, a value set again after
// being removed too. Another connection tells by the file's version.
TEST_F(StoreTest, WritesOnlyWhatChanged) {
  ASSERT_TRUE(store.open(path));
  store.set("game", "1");
  ASSERT_TRUE(store.flush());
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
  const auto version = [&] {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(reader, "PRAGMA data_version", -1, &statement, nullptr);
    const int read = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return read;
  };
  const int first = version();
  store.set("game", "1");
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(version(), first);
  store.set("game", "2");
  ASSERT_TRUE(store.flush());
  const int second = version();
  EXPECT_NE(second, first);
  store.remove("game");
  store.set("game", "2");
  ASSERT_TRUE(store.flush());
  sqlite3_close(reader);

  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.get("game"), "2");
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

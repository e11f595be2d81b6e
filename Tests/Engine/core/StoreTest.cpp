#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include "Engine/core/Store.h"
#include "Tests/support/OwnIds.h"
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

// What another connection reads of the file, or nothing.
std::optional<std::string> readFromFile(const std::string& path, const std::string& key) {
  sqlite3* reader = nullptr;
  sqlite3_open(path.c_str(), &reader);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(reader, "SELECT value FROM entries WHERE key = ?", -1, &statement, nullptr);
  sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<std::string> value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    value.emplace(static_cast<const char*>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(reader);
  return value;
}

// A closed store's writer has ended: a later thread given its id is seen whole by the leak check.
TEST_F(StoreTest, AClosedStoresWriterHidesNoLaterThreadFromTheLeakCheck) {
  if (!leakCheckIsBuiltIn()) GTEST_SKIP() << "the leak check is not built in";
  if (runsInOwnIds()) {
    const std::set<pid_t> before = threadsOfThisProcess();
    ASSERT_TRUE(store.open(path, Store::Writes::Behind));
    std::set<pid_t> started;
    std::ranges::set_difference(threadsOfThisProcess(), before, std::inserter(started, started.end()));
    ASSERT_EQ(started.size(), 1u);
    store.close();
    const pid_t writer = *started.begin();
    while (!threadIsGone(writer)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(writer);
    return;
  }
  const CopyOfTest copy = runThisTestInOwnIds();
  if (copy == CopyOfTest::NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(copy, CopyOfTest::Passed);
}

// Written behind, the flushes reach the file in their order, the last value of a key and its removal included, and
// closing waits for all of them.
TEST_F(StoreTest, WritingBehindKeepsTheOrderOfFlushesAndCloseWaitsForThem) {
  ASSERT_TRUE(store.open(path, Store::Writes::Behind));
  for (int round = 1; round <= 200; ++round) {
    store.set("count", std::to_string(round));
    store.set("round " + std::to_string(round), "x");
    if (round % 2 == 0) store.remove("round " + std::to_string(round - 1));
    store.flush();
  }
  EXPECT_EQ(store.get("count"), "200");
  ASSERT_TRUE(store.waitForWrites());
  EXPECT_EQ(readFromFile(path, "count"), "200");
  EXPECT_EQ(readFromFile(path, "round 199"), std::nullopt);

  store.set("last", "1");
  store.flush();
  store.close();
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.get("last"), "1");
  EXPECT_EQ(store.get("count"), "200");
  EXPECT_TRUE(store.has("round 200"));
  EXPECT_FALSE(store.has("round 199"));
}

// The flushes of a thread that holds the writer's wakes are handed over at once but written only once it hands them
// over, all in one write; waiting for the writes wakes it too, and so does a flush once the thread holds no more.
TEST_F(StoreTest, AHoldingThreadsFlushesWakeTheWriterWhenItHandsThemOver) {
  ASSERT_TRUE(store.open(path, Store::Writes::Behind));
  // The writer waits for a wake once it has written what it was given.
  store.set("opened", "1");
  store.flush();
  ASSERT_TRUE(store.waitForWrites());
  store.holdWakesOfThisThread();
  store.set("move", "1");
  store.flush();
  store.set("move", "2");
  store.set("turn", "3");
  store.flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(readFromFile(path, "move"), std::nullopt);
  store.handOver();
  for (int look = 0; look < 500 && !readFromFile(path, "turn"); ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(readFromFile(path, "move"), "2");
  EXPECT_EQ(readFromFile(path, "turn"), "3");

  store.set("move", "4");
  store.flush();
  ASSERT_TRUE(store.waitForWrites());
  EXPECT_EQ(readFromFile(path, "move"), "4");

  store.stopHolding();
  store.set("move", "5");
  store.flush();
  for (int look = 0; look < 500 && readFromFile(path, "move") != "5"; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(readFromFile(path, "move"), "5");
}

// While another connection holds the file, the writer is refused; it keeps what it was given, under the values that
// come later, and writes all of it with the next flush.
TEST_F(StoreTest, WritingBehindTriesWhatWasRefusedAgainWithTheNextFlush) {
  ASSERT_TRUE(store.open(path, Store::Writes::Behind));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.set("first", "1");
  store.set("both", "old");
  store.flush();
  EXPECT_FALSE(store.waitForWrites());

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store.set("both", "new");
  EXPECT_FALSE(store.flush());  // It tells of the last write that ended.
  EXPECT_TRUE(store.waitForWrites());
  EXPECT_EQ(readFromFile(path, "first"), "1");
  EXPECT_EQ(readFromFile(path, "both"), "new");
}

// A made value is made once. Written behind, the writer makes it, not the caller, and a read before the write makes it
// at once for both; with no file it is made when it is read.
TEST_F(StoreTest, MakesAMadeValueOnceAndBehindOffTheCallersThread) {
  ASSERT_TRUE(store.open(path, Store::Writes::Behind));
  std::atomic<int> makings = 0;
  std::thread::id madeOn;
  store.setMade("game", [&] {
    ++makings;
    madeOn = std::this_thread::get_id();
    return "turn 1"s;
  });
  store.flush();
  ASSERT_TRUE(store.waitForWrites());
  EXPECT_NE(madeOn, std::this_thread::get_id());
  EXPECT_EQ(readFromFile(path, "game"), "turn 1");
  EXPECT_EQ(store.get("game"), "turn 1");

  store.setMade("game", [&] {
    ++makings;
    return "turn 2"s;
  });
  EXPECT_EQ(store.get("game"), "turn 2");
  store.flush();
  ASSERT_TRUE(store.waitForWrites());
  EXPECT_EQ(readFromFile(path, "game"), "turn 2");
  EXPECT_EQ(makings, 2);
  // A plain value after a made one is written, though it may be the same.
  store.set("game", "turn 2");
  store.set("game", "turn 3");
  store.close();
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.get("game"), "turn 3");

  Store inMemory;
  inMemory.setMade("game", [] { return "turn 4"s; });
  EXPECT_EQ(inMemory.get("game"), "turn 4");
}

[[noreturn]] void writeUntilKilled(const std::string& path, Store::Writes writes, int reportTo) {
  Store store;
  store.open(path, writes);
  for (int round = 1;; ++round) {
    store.writeTogether([&] {
      store.set("left", std::to_string(round) + std::string(20000, 'x'));
      store.flush();
      // Written behind, the writer makes this one.
      store.setMade("right", [round] { return std::to_string(round) + std::string(20000, 'x'); });
    });
    // Written behind, a round is reported now and then, once the writer has caught up with it.
    if (writes == Store::Writes::Behind && round % 4 != 0) continue;
    if (!store.waitForWrites() || write(reportTo, &round, sizeof round) < 0) _exit(1);
  }
}

// Killed while it writes, at once or behind, the store comes back as one of its flushes left it, with at least all
// that it had reported written, the values that it made while writing included.
TEST_F(StoreTest, ComesBackWholeAfterBeingKilledWhileWriting) {
  for (const Store::Writes writes : {Store::Writes::AtOnce, Store::Writes::Behind}) {
    for (int attempt = 1; attempt <= 20; ++attempt) {
      int reports[2];
      ASSERT_EQ(pipe(reports), 0);
      const pid_t writer = fork();
      if (writer == 0) writeUntilKilled(path, writes, reports[1]);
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

#include "Engine/core/Store.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "Engine/core/Cores.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// Runs a statement that is kept prepared, and leaves it ready for the next run.
bool run(sqlite3* database, sqlite3_stmt*& statement, const char* sql, std::initializer_list<std::string_view> blobs) {
  if (!statement) sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (!statement) return false;
  int index = 0;
  for (std::string_view blob : blobs) sqlite3_bind_blob64(statement, ++index, blob.data(), blob.size(), SQLITE_STATIC);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

std::string column(const Statement& row, int index) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : std::string();
}

// A full disk or a missing permission is no reason to give a file up.
bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

bool setAside(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || access(aside.c_str(), F_OK) == 0; ++number) {
    aside = path + ".damaged-" + std::to_string(number);
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
  for (const char* companion : {"-wal", "-shm"}) std::rename((path + companion).c_str(), (aside + companion).c_str());
  log::warning("Store::open >>> the store was damaged and is kept as %s; starting afresh", aside.c_str());
  return true;
}

// A batch thread has the same share of the processor as any other, but waking it does not preempt the thread that
// woke it: else a flush handed over mid-frame would often wait, on its own processor, for the write that it handed.
void runAsBatch() {
  const sched_param none{};
  if (const int refused = pthread_setschedparam(pthread_self(), SCHED_BATCH, &none)) {
    log::info("Store::open >>> the writer runs as a common thread: %s", std::strerror(refused));
  }
}

}  // namespace

// A value that a function makes once, on whichever thread first asks for it; the others wait for it.
class Store::Made {
 public:
  explicit Made(std::function<std::string()> make) : make_(std::move(make)) {}

  const std::string& value() {
    std::call_once(made_, [this] { value_ = std::exchange(make_, nullptr)(); });
    return value_;
  }

 private:
  std::once_flag made_;
  std::function<std::string()> make_;
  std::string value_;
};

const std::string& Store::valueOf(const Stored& stored) {
  if (const auto* made = std::get_if<std::shared_ptr<Made>>(&stored)) return (*made)->value();
  return std::get<std::string>(stored);
}

Store::~Store() { close(); }

bool Store::open(const std::string& path, Writes writes) {
  close();
  int result = load(path);
  if (meansDamage(result)) {
    disconnect();
    if (setAside(path)) result = load(path);
  }
  if (result != SQLITE_OK) disconnect();
  // From here on only the writer uses the connection.
  if (result == SQLITE_OK && writes == Writes::Behind) {
    const cores::Anywhere anywhere;
    writer_ = threads::startJoined([this] { writeBehind(); });
  }
  return result == SQLITE_OK;
}

int Store::load(const std::string& path) {
  // SQLite gives its companion files the permissions of the database.
  if (const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); file >= 0) ::close(file);
  if (const int result = sqlite3_open(path.c_str(), &database_)) return result;
  if (const int result = execute(database_,
                                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL)")) {
    return result;
  }

  const Statement check = prepare(database_, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_);
  if (column(check, 0) != "ok") return SQLITE_CORRUPT;

  const Statement rows = prepare(database_, "SELECT key, value FROM entries");
  if (!rows) return sqlite3_errcode(database_);
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values_[column(rows, 0)] = column(rows, 1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

void Store::close() {
  flush();
  stopWriting();
  disconnect();
}

void Store::disconnect() {
  sqlite3_finalize(std::exchange(replaceRow_, nullptr));
  sqlite3_finalize(std::exchange(removeRow_, nullptr));
  sqlite3_close(std::exchange(database_, nullptr));
  values_.clear();
  pending_.clear();
  refused_ = false;
}

bool Store::has(std::string_view key) const { return values_.contains(key); }

std::string Store::get(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string(fallback) : valueOf(entry->second);
}

void Store::set(const std::string& key, std::string value) {
  // What is stored already is not written again; a value still to be made is not made to tell.
  if (const auto known = values_.find(key); known != values_.end()) {
    const auto* stored = std::get_if<std::string>(&known->second);
    if (stored && *stored == value) return;
  }
  if (database_) pending_[key] = value;
  values_[key] = std::move(value);
}

void Store::setMade(const std::string& key, std::function<std::string()> make) {
  const auto made = std::make_shared<Made>(std::move(make));
  if (database_) pending_[key] = made;
  values_[key] = made;
}

void Store::remove(const std::string& key) {
  if (values_.erase(key) && database_) pending_[key] = std::nullopt;
}

bool Store::flush() {
  if (groupDepth_ > 0 || pending_.empty()) return true;
  if (writer_.valid()) {
    const std::lock_guard lock(handOver_);
    // Flushes that wait for the writer become one: later values replace earlier ones.
    for (auto& [key, value] : pending_) handedOver_.insert_or_assign(key, std::move(value));
    pending_.clear();
    handedAnew_ = true;
    if (std::this_thread::get_id() == holder_) {
      wakeOwed_ = true;
    } else {
      wakeWriter();
    }
    return !refused_;
  }
  refused_ = !write(pending_);
  if (!refused_) pending_.clear();
  return !refused_;
}

bool Store::waitForWrites() {
  if (!writer_.valid()) return !refused_;
  std::unique_lock lock(handOver_);
  if (wakeOwed_) wakeWriter();
  changed_.wait(lock, [this] { return !writing_ && (handedOver_.empty() || (refused_ && !handedAnew_)); });
  return !refused_;
}

// The writer's loop. What the disk refused is tried again with the next flush, under the values handed over since.
void Store::writeBehind() {
  runAsBatch();
  std::unique_lock lock(handOver_);
  for (;;) {
    changed_.wait(lock, [this] { return handedAnew_ || stopping_; });
    if (handedOver_.empty() && stopping_) return;
    Changes changes = std::exchange(handedOver_, {});
    handedAnew_ = false;
    writing_ = true;
    lock.unlock();
    const bool written = write(changes);
    lock.lock();
    writing_ = false;
    refused_ = !written;
    if (!written) {
      for (auto& [key, value] : changes) handedOver_.try_emplace(key, std::move(value));
      // Closing tries once more, then gives up.
      if (stopping_) return changed_.notify_all();
    }
    changed_.notify_all();
  }
}

void Store::stopWriting() {
  if (!writer_.valid()) return;
  {
    const std::lock_guard lock(handOver_);
    stopping_ = true;
    handedAnew_ = !handedOver_.empty();
    wakeWriter();
  }
  writer_.wait();
  writer_ = {};
  if (!handedOver_.empty()) log::warning("Store::close >>> %zu values could not be saved", handedOver_.size());
  handedOver_.clear();
  stopping_ = handedAnew_ = false;
}

bool Store::write(const Changes& changes) {
  if (writeChanges(changes)) return true;
  log::warning("Store::flush >>> could not save: %s", sqlite3_errmsg(database_));
  execute(database_, "ROLLBACK");
  return false;
}

bool Store::writeChanges(const Changes& changes) {
  if (execute(database_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  for (const auto& [key, value] : changes) {
    const bool written =
        value ? run(database_, replaceRow_, "INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, valueOf(*value)})
              : run(database_, removeRow_, "DELETE FROM entries WHERE key = ?", {key});
    if (!written) return false;
  }
  return execute(database_, "COMMIT") == SQLITE_OK;
}

void Store::holdWakesOfThisThread() { holder_ = std::this_thread::get_id(); }

void Store::handOver() {
  if (std::this_thread::get_id() != holder_ || !writer_.valid()) return;
  const std::lock_guard lock(handOver_);
  if (wakeOwed_) wakeWriter();
}

void Store::stopHolding() {
  handOver();
  if (std::this_thread::get_id() == holder_) holder_ = {};
}

// Under the lock. Woken inside it: should the wake still cost the caller its processor, the writer only meets the lock
// and gives the processor back, rather than writing while the caller waits.
void Store::wakeWriter() {
  wakeOwed_ = false;
  changed_.notify_all();
}

bool Store::writeTogether(const std::function<void()>& writes) {
  ++groupDepth_;
  writes();
  --groupDepth_;
  return flush();
}

Store& store() { return immortal<Store>(); }

}  // namespace engine

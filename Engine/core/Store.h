#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "Engine/core/Threads.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store. Keys and values are binary-safe. Reads come from memory; flush() writes all that changed since
// the last one as a single transaction, which survives the process being killed. Until open() it lives in memory only.
class Store {
 public:
  // When a flush reaches the file. Behind, a thread of the store's own writes the flushes in their order while the
  // caller goes on: a process killed meanwhile comes back with the file as an earlier flush left it, never with part
  // of one.
  enum class Writes { AtOnce, Behind };

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // A damaged file is set aside as "<path>.damaged-N" and the store starts empty. False when no file can be used.
  bool open(const std::string& path, Writes writes = Writes::AtOnce);
  // Flushes and waits for the file, then forgets everything and goes back to living in memory.
  void close();

  bool has(std::string_view key) const;
  std::string get(std::string_view key, std::string_view fallback = {}) const;
  void set(const std::string& key, std::string value);
  // Sets the value that `make` gives, made once, when it is first needed: written behind, by the writer as it writes
  // it, so that a value that takes long to make costs the caller nothing; else by the flush, or by a read before it.
  // `make` may run on another thread, and so uses only what it holds.
  void setMade(const std::string& key, std::function<std::string()> make);
  void remove(const std::string& key);

  // False when the disk refused; the changes then stay pending for the next flush. Behind, it says whether the last
  // write that has ended went through.
  bool flush();
  // Makes several writes as one: flushes inside `writes` wait for its end.
  bool writeTogether(const std::function<void()>& writes);
  // Waits until what was flushed is in the file; false when the disk refused it.
  bool waitForWrites();

  // Written behind, the flushes that the calling thread makes from now on are handed to the writer at once, but wake it
  // only when the thread hands them over, which the thread that runs the frames does once a frame, after drawing:
  // waking the writer costs a frame several microseconds, and more when the writer takes the frame's processor, and a
  // frame that saves a move would otherwise wake it for each of its flushes. waitForWrites() and close() wake it too.
  void holdWakesOfThisThread();
  void handOver();
  // The holding thread hands over what it holds and holds no more.
  void stopHolding();

 private:
  class Made;
  // A value, or what makes it.
  using Stored = std::variant<std::string, std::shared_ptr<Made>>;
  using Changes = std::map<std::string, std::optional<Stored>>;

  static const std::string& valueOf(const Stored& stored);

  int load(const std::string& path);
  bool write(const Changes& changes);
  bool writeChanges(const Changes& changes);
  void writeBehind();
  void wakeWriter();
  void stopWriting();
  void disconnect();

  sqlite3* database_ = nullptr;
  // Prepared once for all the writes of the connection.
  sqlite3_stmt* replaceRow_ = nullptr;
  sqlite3_stmt* removeRow_ = nullptr;
  std::map<std::string, Stored, std::less<>> values_;
  Changes pending_;
  int groupDepth_ = 0;

  // Writing behind: the flushes handed over and not yet taken, and whether the thread is writing or has failed.
  threads::Outcome<void> writer_;
  std::mutex handOver_;
  std::condition_variable changed_;
  Changes handedOver_;
  bool handedAnew_ = false;
  // The thread whose flushes wait for handOver() to wake the writer, and whether one waits.
  std::thread::id holder_;
  bool wakeOwed_ = false;
  bool writing_ = false;
  bool refused_ = false;
  bool stopping_ = false;
};

// The store of the program.
Store& store();

}  // namespace engine

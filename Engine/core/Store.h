#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store. Keys and values are binary-safe. Reads come from memory; flush() writes all that changed since
// the last one as a single transaction, which survives the process being killed. Until open() it lives in memory only.
class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // A damaged file is set aside as "<path>.damaged-N" and the store starts empty. False when no file can be used.
  bool open(const std::string& path);
  // Flushes, then forgets everything and goes back to living in memory.
  void close();

  bool has(std::string_view key) const;
  std::string get(std::string_view key, std::string_view fallback = {}) const;
  void set(const std::string& key, std::string value);
  void remove(const std::string& key);

  // False when the disk refused; the changes then stay pending for the next flush.
  bool flush();
  // Makes several writes as one: flushes inside `writes` wait for its end.
  bool writeTogether(const std::function<void()>& writes);

 private:
  int load(const std::string& path);
  bool writePending();
  void disconnect();

  sqlite3* database_ = nullptr;
  // Prepared once for all the writes of the connection.
  sqlite3_stmt* replaceRow_ = nullptr;
  sqlite3_stmt* removeRow_ = nullptr;
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::optional<std::string>> pending_;
  int groupDepth_ = 0;
};

// The store of the program.
Store& store();

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace server {

// Wrong passwords and codes, counted by account and by client, in memory only. The first few cost nothing; after them
// each further try must wait twice as long as the one before it, and after more the account or the client is locked for
// a while. A count is forgotten once its last wrong try is that long past; an account's also at its next login.
class WrongTries {
 public:
  struct Limit {
    int free;       // Wrong tries without a wait.
    int lockAfter;  // Wrong tries that lock.
  };
  static constexpr Limit PerAccount{3, 10};
  static constexpr Limit PerClient{10, 30};
  static constexpr int64_t LockSeconds = 15 * 60;
  static constexpr int64_t LongestWaitSeconds = 60;

  // Seconds until the next try is heard, 0 when it may come now.
  int64_t wait(const std::string& key, const Limit& limit, int64_t now) const;
  bool isLocked(const std::string& key, const Limit& limit, int64_t now) const;
  void failed(const std::string& key, int64_t now);
  void forget(const std::string& key) { counts_.erase(key); }
  // Undoes the last wrong try, one that was counted ahead and turned out right.
  void takeBack(const std::string& key);

 private:
  struct Count {
    int tries = 0;
    int64_t last = 0;
  };
  const Count* current(const std::string& key, int64_t now) const;

  std::map<std::string, Count> counts_;
};

}  // namespace server

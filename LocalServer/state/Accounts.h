#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Store.h"
#include "LocalServer/state/Account.h"

namespace server {

// The kinds of token. An account has one of each, so a new login ends the earlier one; each lasts a while from its
// issue (Accounts::tokenSeconds).
namespace tokens {
inline constexpr const char* Cookie = "cookie";
inline constexpr const char* GameSession = "game";  // The "session_key" that the socket login presents.
inline constexpr const char* Verify = "verify";
inline constexpr const char* WeChatVerify = "wechat";
}  // namespace tokens

// The players, kept in a file. An Account stays where it is for the life of this object; whoever changes one saves it.
class Accounts {
 public:
  bool open(const std::string& path) { return store_.open(path); }

  Account* find(uint64_t id);
  // An identity is a way in, such as "guest:<device id>" or "name:<account name>".
  Account* findByIdentity(const std::string& identity);
  // A newcomer, with some beans, coins and props to start with, and an id below 2^31. Nothing of it is kept until it
  // is saved.
  Account& create(const std::string& identity, const std::string& nickPrefix);
  bool save(const Account& account);
  // Every saved account's, in the order of making.
  std::vector<uint64_t> ids() const;

  // What the server keeps apart from any one player (families, rooms, recorded hands), by key; a feature names its keys
  // "<feature>/…". Null when nothing is kept under that key. Kept at the next save or flush.
  engine::Value shared(const std::string& key) const;
  void setShared(const std::string& key, const engine::Value& value);
  void removeShared(const std::string& key);
  bool flush() { return store_.flush(); }
  // Makes the saves and flushes inside `writes` one write, so that a reward and the mark that it was paid are kept
  // together or not at all.
  bool together(const std::function<void()>& writes) { return store_.writeTogether(writes); }

  std::string issueToken(Account& account, const char* kind);
  // Null unless the token is the current one of its kind, and not older than tokenSeconds.
  Account* findByToken(const std::string& token, const char* kind);
  // Every token of the account is void from now on, but those of the kinds kept.
  static void endSessions(Account& account, std::initializer_list<const char*> kept = {});

  static constexpr int64_t DefaultTokenSeconds = 30 * 24 * 60 * 60;
  int64_t tokenSeconds = DefaultTokenSeconds;

 private:
  uint64_t freeId() const;

  engine::Store store_;
  std::map<uint64_t, Account> loaded_;
};

}  // namespace server

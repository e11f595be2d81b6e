/*
 * Creates, finds and saves accounts in a key-value store, with a cache of those already loaded. An
 * identity leads to an account's id and the id to its record, while "lastId" remembers the highest
 * id given out. Callers change the account they are handed and must call save() for the change to
 * reach the store; creating an account or issuing a token does not do so.
 */
#include "LocalServer/state/Accounts.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Engine/core/Clock.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/state/Secrets.h"
#include "config/Faces.h"
#include "config/Props.h"

namespace server {
namespace {

// Above the ids that the client gives to its own computer players.
constexpr int64_t FirstId = 100001;
// The tables' messages carry a user id in 31 bits: the client takes a larger one for an empty seat.
constexpr int64_t LastId = INT32_MAX;

constexpr int64_t StartingBeans = 30000;
constexpr int64_t StartingCoins = 2000;
constexpr std::pair<int, int> StartingProps[] = {{prop::Praise, 5}, {prop::Bomb, 5},    {prop::Slipper, 5},
                                                 {prop::Rose, 5},   {prop::Chicken, 5}, {prop::Knife, 5},
                                                 {prop::Horn, 5}};

// The identity is hashed so that the store's keys do not show it.
std::string keyOfAccount(uint64_t id) { return "account/" + std::to_string(id); }
std::string keyOfIdentity(const std::string& identity) { return "identity/" + hashToken(identity); }

int64_t numberIn(const std::string& text) { return engine::Value(text).asInt64(); }

}  // namespace

// Reads the record on first use and returns the cached object from then on, so changes not yet
// saved are seen by later callers. Null means that no such account exists.
Account* Accounts::find(uint64_t id) {
  if (!loaded_.contains(id)) {
    if (!store_.has(keyOfAccount(id))) return nullptr;
    loaded_[id] = accountFrom(engine::parseJson(store_.get(keyOfAccount(id))));
  }
  return &loaded_[id];
}

Account* Accounts::findByIdentity(const std::string& identity) {
  // Ids start at 100001, so an entry that reads as 0 finds nobody.
  return find(numberIn(store_.get(keyOfIdentity(identity))));
}

// The next id after the last one made; once those run out, the lowest that nobody holds.
uint64_t Accounts::freeId() const {
  // With nothing stored yet, 0 + 1 gives way to 100001; after 100005 comes 100006.
  const int64_t next = std::max(FirstId, numberIn(store_.get("lastId")) + 1);
  if (next <= LastId) return static_cast<uint64_t>(next);
  for (int64_t id = FirstId; id <= LastId; ++id) {
    // Both places are checked, because an account created but not yet saved is only in the cache.
    if (!loaded_.contains(static_cast<uint64_t>(id)) && !store_.has(keyOfAccount(static_cast<uint64_t>(id)))) {
      return static_cast<uint64_t>(id);
    }
  }
  throw std::length_error("no account id is left");
}

Account& Accounts::create(const std::string& identity, const std::string& nickPrefix) {
  const uint64_t id = freeId();
  Account& account = loaded_[id] = {
      .id = id,
      .nick = nickPrefix + std::to_string(id),
      .face = static_cast<int>(id % config::getCommonFaceTotal()),
      .beans = StartingBeans,
      .coins = StartingCoins,
  };
  for (const auto& [propId, count] : StartingProps) account.prop(propId) = count;

  // Only ever raised. An id reused from a gap must not lower it, as ids() searches no further than
  // this.
  if (static_cast<int64_t>(id) > numberIn(store_.get("lastId"))) store_.set("lastId", std::to_string(id));
  store_.set(keyOfIdentity(identity), std::to_string(id));
  return account;
}

bool Accounts::save(const Account& account) {
  store_.set(keyOfAccount(account.id), engine::toJson(toValue(account)));
  // The result tells whether the store was written.
  return store_.flush();
}

std::vector<uint64_t> Accounts::ids() const {
  std::vector<uint64_t> saved;
  for (int64_t id = FirstId; id <= numberIn(store_.get("lastId")); ++id) {
    // Skips gaps, and ids given out whose account was never saved.
    if (store_.has(keyOfAccount(id))) saved.push_back(id);
  }
  return saved;
}

engine::Value Accounts::shared(const std::string& key) const {
  const std::string stored = store_.get("shared/" + key);
  // An empty value is returned for a key with nothing stored, without parsing.
  return stored.empty() ? engine::Value() : engine::parseJson(stored);
}

void Accounts::setShared(const std::string& key, const engine::Value& value) {
  // Not flushed here, unlike an account in save().
  store_.set("shared/" + key, engine::toJson(value));
}

void Accounts::removeShared(const std::string& key) { store_.remove("shared/" + key); }

// A token is "<account id>.<secret>".
std::string Accounts::issueToken(Account& account, const char* kind) {
  const std::string token = std::to_string(account.id) + '.' + newToken();
  // Only the hash is kept, so the token cannot be read back. One token is held for each kind, and
  // a new one ends the one before.
  account.tokenHashes[kind] = hashToken(token);
  account.tokenTimes[kind] = engine::clock::nowSeconds();
  return token;
}

// A token kept before tokens had times has none, and is taken as old.
Account* Accounts::findByToken(const std::string& token, const char* kind) {
  // The id in front of the dot picks the account; the hash of the whole token then has to match.
  Account* account = find(numberIn(token));
  if (!account || token.empty()) return nullptr;
  const auto hash = account->tokenHashes.find(kind);
  const auto issued = account->tokenTimes.find(kind);
  if (hash == account->tokenHashes.end() || hash->second != hashToken(token)) return nullptr;
  // The life ends on the second: with 3600 seconds, a token is good at 3599 and refused at 3600.
  if (issued == account->tokenTimes.end() || engine::clock::nowSeconds() - issued->second >= tokenSeconds)
    return nullptr;
  return account;
}

void Accounts::endSessions(Account& account, std::initializer_list<const char*> kept) {
  std::erase_if(account.tokenHashes, [&](const auto& entry) {
    return std::ranges::none_of(kept, [&](const char* kind) { return entry.first == kind; });
  });
  // Runs after the hashes are cut down, so that just the times of the kept kinds remain.
  std::erase_if(account.tokenTimes, [&](const auto& entry) { return !account.tokenHashes.contains(entry.first); });
}

}  // namespace server

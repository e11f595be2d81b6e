/*
 * Converts an account to the value kept in the store and back. Both directions name each field by
 * the same key, so a new field needs an entry in both or it is lost when the account is next
 * loaded.
 */
#include "LocalServer/state/Account.h"

namespace server {
namespace {

template <class T>
engine::ValueMap toMap(const std::map<std::string, T>& entries) {
  return {entries.begin(), entries.end()};
}

// `read` is the member function that takes each entry out as its type, such as asInt64 for counts
// and asString for hashes.
template <class T>
std::map<std::string, T> fromMap(const engine::Value& stored, T (engine::Value::*read)() const) {
  std::map<std::string, T> entries;
  for (const auto& [key, value] : stored.asMap()) entries[key] = (value.*read)();
  return entries;
}

}  // namespace

// A figure never recorded reads as 0 and is not added to the map, unlike a prop looked up through
// prop().
int64_t Account::figure(const std::string& key) const {
  const auto entry = figures.find(key);
  return entry == figures.end() ? 0 : entry->second;
}

engine::Value toValue(const Account& account) {
  return engine::ValueMap{
      {"id", account.id},
      {"name", account.name},
      {"passwordHash", account.passwordHash},
      {"nick", account.nick},
      {"face", account.face},
      {"gender", account.gender},
      {"beans", account.beans},
      {"coins", account.coins},
      {"props", toMap(account.props)},
      {"figures", toMap(account.figures)},
      {"reliefDay", account.reliefDay},
      {"reliefTimes", account.reliefTimes},
      {"tokenHashes", toMap(account.tokenHashes)},
      {"tokenTimes", toMap(account.tokenTimes)},
      {"features", account.features},
  };
}

Account accountFrom(const engine::Value& stored) {
  // Named initializers must follow the order in which the struct declares its members.
  return {
      .id = static_cast<uint64_t>(stored["id"].asInt64()),
      .name = stored["name"].asString(),
      .passwordHash = stored["passwordHash"].asString(),
      .nick = stored["nick"].asString(),
      .face = stored["face"].asInt(),
      .gender = stored["gender"].asInt(),
      .beans = stored["beans"].asInt64(),
      .coins = stored["coins"].asInt64(),
      .props = fromMap(stored["props"], &engine::Value::asInt64),
      .figures = fromMap(stored["figures"], &engine::Value::asInt64),
      .reliefDay = stored["reliefDay"].asInt64(),
      .reliefTimes = stored["reliefTimes"].asInt(),
      .tokenHashes = fromMap(stored["tokenHashes"], &engine::Value::asString),
      .tokenTimes = fromMap(stored["tokenTimes"], &engine::Value::asInt64),
      .features = stored["features"].asMap(),
  };
}

}  // namespace server

/*
 * Keeps each hand in the accounts' shared store under its replay number, as a record and a Base64
 * file, while the player's features hold his list of numbers and his running count. A number comes
 * from newReplayId and then goes to keep with the hand. Listing walks the player's numbers and
 * looks each one up. A lookup checks the number's shape before it becomes a key.
 */
#include "LocalServer/state/ReplayStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/core/Base64.h"

namespace server::replays {
namespace {

constexpr const char* Feature = "replay";

std::string keyOf(std::string_view id) { return "replay/" + std::string(id); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Reads runs of digits with single underscores between them: "7_3_5" passes, while "7_3", "7__3"
// and "7_3_5_" fail.
bool isReplayId(std::string_view id) {
  int groups = 0;
  size_t at = 0;
  while (at < id.size() && groups < 3) {
    const size_t start = at;
    while (at < id.size() && isDigit(id[at])) ++at;
    if (at == start) return false;
    ++groups;
    if (at == id.size()) break;
    if (id[at] != '_' || groups == 3) return false;
    ++at;
  }
  return groups == 3 && at == id.size();
}

std::string newReplayId(Account& player) {
  engine::ValueMap kept = player.features[Feature].asMap();
  const int64_t serial = kept["next"].asInt64() + 1;
  kept["next"] = serial;
  // This changes the player in memory only; keep saves the count along with him.
  player.features[Feature] = kept;
  uint64_t random = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random) != 1) std::abort();
  // The remainder is at most 8,999,999,999, so the sum stays within 1,000,000,000 to 9,999,999,999
  // and has ten digits.
  constexpr uint64_t Smallest = 1'000'000'000, Count = 9'000'000'000;
  return std::to_string(player.id) + "_" + std::to_string(serial) + "_" + std::to_string(Smallest + random % Count);
}

bool keep(Accounts& accounts, Account& player, const std::string& id, const engine::ValueMap& record,
          const std::string& file) {
  engine::ValueMap kept = player.features[Feature].asMap();
  engine::ValueList ids = kept["ids"].asList();
  ids.emplace_back(id);
  std::vector<std::string> dropped;
  // New numbers go to the back, so the front is the oldest: a 16th hand drops the first.
  while (ids.size() > KeptPerPlayer) {
    dropped.push_back(ids.front().asString());
    ids.erase(ids.begin());
  }
  kept["ids"] = ids;
  player.features[Feature] = kept;
  // If these changed apart, the list could name a hand that is gone, or a stored hand could be in
  // no list.
  return accounts.together([&] {
    accounts.setShared(keyOf(id), engine::ValueMap{{"record", record}, {"file", engine::encodeBase64(file)}});
    for (const std::string& old : dropped) accounts.removeShared(keyOf(old));
    accounts.save(player);
  });
}

std::vector<engine::ValueMap> recordsOf(const Accounts& accounts, const Account& player) {
  const auto found = player.features.find(Feature);
  if (found == player.features.end()) return {};
  std::vector<engine::ValueMap> records;
  const engine::ValueList& ids = found->second["ids"].asList();
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    // A listed number whose hand is no longer stored is skipped.
    if (auto kept = record(accounts, id->asString())) records.push_back(std::move(*kept));
  }
  return records;
}

std::optional<engine::ValueMap> record(const Accounts& accounts, std::string_view id) {
  if (!isReplayId(id)) return std::nullopt;
  const engine::Value kept = accounts.shared(keyOf(id));
  if (kept.isNull()) return std::nullopt;
  return kept["record"].asMap();
}

std::optional<std::string> file(const Accounts& accounts, std::string_view id) {
  if (!isReplayId(id)) return std::nullopt;
  const engine::Value kept = accounts.shared(keyOf(id));
  if (kept.isNull()) return std::nullopt;
  return engine::decodeBase64(kept["file"].asString());
}

}  // namespace server::replays

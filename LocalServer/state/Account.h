#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/core/Value.h"

namespace server {

// All that the server knows of a player.
struct Account {
  uint64_t id = 0;
  std::string name;  // Only an account with a password has one.
  std::string passwordHash;
  std::string nick;
  int face = 0;
  int gender = 0;

  int64_t beans = 0;
  int64_t coins = 0;
  std::map<std::string, int64_t> props;    // Counts, by prop id in decimal.
  std::map<std::string, int64_t> figures;  // By the keys of "/gameinfo": "score", "game", "win" and so on.

  int64_t reliefDay = 0;
  int reliefTimes = 0;

  std::map<std::string, std::string> tokenHashes;  // By kind of token.
  std::map<std::string, int64_t> tokenTimes;       // When each was issued, in Unix seconds.
  // What each feature keeps of this player, by the feature's name ("vip", "sign", …), saved with the rest.
  engine::ValueMap features;

  int64_t& prop(int propId) { return props[std::to_string(propId)]; }
  int64_t figure(const std::string& key) const;
};

// The stored form.
engine::Value toValue(const Account& account);
Account accountFrom(const engine::Value& stored);

}  // namespace server

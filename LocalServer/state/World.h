#pragma once

#include <mutex>
#include <string>

#include "LocalServer/state/Accounts.h"

namespace server {

// What the web side and the game side share. Whoever touches it holds the mutex, so only one of them runs at a time.
struct World {
  std::mutex mutex;
  Accounts accounts;
  std::string webAddress;  // "http://127.0.0.1:port"
  int gamePort = 0;
  std::string configKey;  // Scrambles the remote configuration; shared with the client.
};

inline constexpr const char* Loopback = "127.0.0.1";

}  // namespace server

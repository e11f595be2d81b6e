#pragma once

#include <cstdint>
#include <vector>

#include "LocalServer/state/Accounts.h"

namespace server {

// The computer players who have accounts of their own, so that they stand in the rank lists beside the player and can
// be found by whatever lists players. They are made, with scores and beans of their own, the first time that they are
// asked for, and kept.
std::vector<uint64_t> computerPlayers(Accounts& accounts);

}  // namespace server

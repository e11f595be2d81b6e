#pragma once

// What the profile routes keep of a player, under "profile", for the routes that describe him.

#include <cstdint>
#include <string>

#include "LocalServer/state/World.h"

namespace server::profile {

// The seconds until a nick change is free again, and its price in coins until then.
int64_t nickWaitOf(const Account& account);
int nickCostOf(const Account& account);
// The address of his own photo, or "" while he shows a built-in face.
std::string photoUrlOf(const World& world, const Account& account);

}  // namespace server::profile

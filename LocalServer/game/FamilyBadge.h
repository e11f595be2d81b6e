#pragma once

#include <cstdint>

#include "LocalServer/state/World.h"

class FamilyInfo;

namespace server {

// The badge of a player's family as the table and the horns carry it; empty outside a family.
void fillFamilyBadge(World& world, uint64_t user, FamilyInfo& badge);

}  // namespace server

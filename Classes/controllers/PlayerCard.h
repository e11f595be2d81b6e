#pragma once

#include <cstdint>

#include "records/DisplayedInfo.h"

struct GetPlayerInfoResult;

// The card that a player's pop-up shows, made from the reply of the player-info operation: his figures, then his badges
// (membership and family).
QVDETAILINFO makePlayerCard(uint64_t userId, const GetPlayerInfoResult& result);

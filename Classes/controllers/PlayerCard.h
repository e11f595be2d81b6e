#pragma once

#include <cstdint>

#include "controllers/WebRequest.h"
#include "records/DisplayedInfo.h"

struct GetPlayerInfoResult;

// The card that a player's pop-up shows, made from the reply of the player-info operation: his figures, then his badges
// (membership and family).
QVDETAILINFO makePlayerCard(uint64_t userId, const GetPlayerInfoResult& result);

// Asks for a player's information, then shows his card ("SHOW_PLAYER_INFO") and dims what lies behind it
// ("NTF_SHOW_PLAYER_SHIELD"). The request handles the overlay and the failures as usual.
void showPlayerCard(WebRequest request, uint64_t userId);

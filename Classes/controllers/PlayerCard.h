#pragma once

#include <cstdint>

#include "controllers/WebRequest.h"

// Asks for a player's information, then shows his card ("SHOW_PLAYER_INFO") and dims what lies behind it
// ("NTF_SHOW_PLAYER_SHIELD"). The request handles the overlay and the failures as usual.
void showPlayerCard(WebRequest request, uint64_t userId);

#pragma once

#include "LocalServer/game/ddz/DDZHand.h"

namespace server {

// How a computer seat, or a player's seat taken over, answers its turn: by the rule engine's prompts, with a little
// sense of who its partner is.
namespace ddz_computer {

// 0 for no bid, else a bid that the hand accepts.
int bid(const DDZHand& hand, int seat);
// Cards that the hand accepts; none for a pass.
Cards play(const DDZHand& hand, int seat);
// What a player who let his time run out does: no bid, a pass, or on a lead his lowest card.
Cards timedOut(const DDZHand& hand, int seat);

}  // namespace ddz_computer

}  // namespace server

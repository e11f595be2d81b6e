#pragma once

// The props that run on a clock, the double score card and the amulet, kept with the account under "timed". A card of
// either that the player is given adds two hours to its time. A member may pause both clocks a few times a week; the
// next hand dealt starts them again.

#include <cstdint>

#include "LocalServer/state/Account.h"

namespace server::timed {

inline constexpr int64_t SecondsPerCard = 2 * 3600;
inline constexpr int MostPausesPerWeek = 3;

bool isTimed(int propId);
// Turns the cards of the timed props that the player holds into time.
void absorbCards(Account& account, int64_t nowSeconds);
int64_t secondsLeft(const Account& account, int propId, int64_t nowSeconds);
bool isPaused(const Account& account, int propId);

// A member pauses as many times a week as his level, up to three; others never.
int weeklyPauses(const Account& account, int64_t nowSeconds);
// The pauses that a member has left this week; 0 for others.
int pausesLeft(const Account& account, int64_t nowSeconds);
// Pauses every clock that runs. False when there is none, or no pause left.
bool pause(Account& account, int64_t nowSeconds);
// At a deal: the paused clocks run again.
void resume(Account& account, int64_t nowSeconds);

}  // namespace server::timed

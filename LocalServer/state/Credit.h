#pragma once

// A player's credit score, kept with his account under "credit": it starts at 100, and every escape from a hand
// takes some off and writes a line in his history.

#include <string>

#include "Engine/core/Value.h"
#include "LocalServer/state/Account.h"

namespace server::credit {

inline constexpr int StartingScore = 100;
inline constexpr int EscapeCost = 5;
// Below this the horn and the other social features are refused.
inline constexpr int LowestAllowed = 60;
// The ascending bounds of the gauge's six bands.
inline constexpr int Bounds[] = {0, 60, 80, 100, 120, 140, 200};

int scoreOf(const Account& account);
// The server's word for a score, and its level from 1 (worst) to 6.
std::string descOf(int score);
int levelOf(int score);

// Takes the escape's cost off, and writes it down with the time.
void chargeEscape(Account& account, int64_t nowSeconds);

// The history, newest first: "creditscore", "changescore", "createtime", "remark".
engine::ValueList historyOf(const Account& account);

}  // namespace server::credit

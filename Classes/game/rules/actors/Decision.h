#pragma once

#include "records/SeatStatus.h"
#include "records/Turn.h"
#include "records/Unset.h"

// A question, other than a play, that a token puts to a seat: how the views answer it, and how each kind of actor
// passes the answer on.
struct Decision {
  int tokenType;
  const char* selectEvent;
  const char* netEvent;
  const char* optEvent;
  const char* timeOutTimer;
  int timeOutChoice;  // Unset for a decision with a single button, whose answer carries no choice.

  bool hasChoice() const { return timeOutChoice != Unset; }
  // The burn decisions interrupt a round of play; the others come before the first round.
  bool isInPlay() const { return tokenType == TokenType::Burn || tokenType == TokenType::BurnNot; }
};

namespace decisions {

// clang-format off
inline constexpr Decision Revolt   {TokenType::Revolt,    "SELECT_REVOLT",     "NET_REVOLT",     "OPT_REVOLT",     "autoRevolt",    RevoltState::Stayed};
inline constexpr Decision Declare  {TokenType::Declare,   "SELECT_DECLARE",    "NET_DECLARE",    "OPT_DECLARE",    "autoDeclare",   DeclareState::Declined};
inline constexpr Decision Burn     {TokenType::Burn,      "SELECT_BURN",       "NET_BURN",       "OPT_BURN",       "autoBurn",      Choice::No};
inline constexpr Decision BurnNot  {TokenType::BurnNot,   "SELECT_BURN_NOT",   "NET_BURN_NOT",   "OPT_BURN_NOT",   "autoBurnNot",   Unset};
inline constexpr Decision BuyValue4{TokenType::BuyValue4, "SELECT_BUY_VALUE4", "NET_BUY_VALUE4", "OPT_BUY_VALUE4", "autoBuyValue4", Choice::Yes};
inline constexpr Decision WantDoor {TokenType::WantDoor,  "SELECT_WANT_DOOR",  "NET_WANT_DOOR",  "OPT_WANT_DOOR",  "autoWantDoor",  Choice::No};
// clang-format on

}  // namespace decisions

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Value.h"
#include "LocalServer/state/Accounts.h"

// The recorded hands: each player's last few, newest first, and every one by its number, for anyone who knows it.
// The game side keeps them; the web side lists them and serves their files.
namespace server::replays {

inline constexpr size_t KeptPerPlayer = 15;

// "<digits>_<digits>_<digits>", the only shape of a replay's number, the one that the client finds in a text.
bool isReplayId(std::string_view id);
// A new number for one of this player's hands: his id, a count of his hands and ten random digits, so that only a
// number that was handed on finds the hand.
std::string newReplayId(Account& player);

// Keeps a hand of the player's, with its record and its file, and lets go of those beyond the last 15. The player is
// saved with it.
bool keep(Accounts& accounts, Account& player, const std::string& id, const engine::ValueMap& record,
          const std::string& file);
// The records of the player's hands, newest first.
std::vector<engine::ValueMap> recordsOf(const Accounts& accounts, const Account& player);
// Nothing for a number that names no kept hand, or has another shape.
std::optional<engine::ValueMap> record(const Accounts& accounts, std::string_view id);
std::optional<std::string> file(const Accounts& accounts, std::string_view id);

}  // namespace server::replays

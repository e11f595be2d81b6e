#pragma once

#include <string>

// What a player is told when joining or watching a private table failed, by the server's result code.
namespace config {

// Joining: codes 1 to 17 are the server's reasons; any other code is a failure it did not explain.
std::string getPrivyJoinError(int code);
// Watching: the negative codes of the watch answer.
std::string getWatchError(int code);

}  // namespace config

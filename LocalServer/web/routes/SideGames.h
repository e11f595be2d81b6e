#pragma once

#include <string>

#include "LocalServer/web/Call.h"

// What the side games keep and pay alike.
namespace server::sidegames {

// A feature's record of a player, and a change of one of its members.
ValueMap stateOf(const Account& account, const std::string& feature);
void setState(Account& account, const std::string& feature, const std::string& key, engine::Value value);
// The player's count of a currency or prop.
int64_t& holding(Account& account, int prop);
// "200游戏豆", "1个喇叭": a prize in the words of the records.
std::string prizeText(int prop, int64_t count);

}  // namespace server::sidegames

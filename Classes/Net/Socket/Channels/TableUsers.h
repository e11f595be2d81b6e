#pragma once

#include <cstdint>
#include <string>

#include "records/DisplayedInfo.h"

// What the table events of every game say about the users at the table. Each takes the event's embedded message.
namespace table_users {

// The figures of a user (GoujiGameInfo) over those known, and his id.
QVGAMEINFO readGameInfo(const std::string& buffer, QVGAMEINFO known);
// A user's profile (UserInfo) over what is known of him.
QVUSERINFO readUserInfo(uint64_t userId, const std::string& buffer, QVUSERINFO known);

// The figures of a user (GoujiGameInfo).
void updateGameInfo(const std::string& buffer);
// A user's profile (UserInfo); my own is never taken from here.
void updateUserInfo(uint64_t userId, const std::string& buffer);
// A user's badges (UserShow), kept for the table and returned for the seat views.
QVUSERSHOWINFO addUserShow(uint64_t userId, const std::string& buffer);

}  // namespace table_users

#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/TableService.h"

// The kinds of TableEventItem.
namespace TableEvent {
inline constexpr int Login = 0;
inline constexpr int JoinTable = 1;
inline constexpr int SitDown = 2;
inline constexpr int Ready = 3;
inline constexpr int CancelReady = 4;
inline constexpr int StandUp = 5;
inline constexpr int LeaveTable = 6;
inline constexpr int ViewerJoins = 7;
inline constexpr int ViewerLeaves = 8;
inline constexpr int KickOff = 9;
inline constexpr int Offline = 10;
inline constexpr int Reconnect = 11;
inline constexpr int GameStart = 12;
inline constexpr int GameEnd = 13;
inline constexpr int GameInfoChange = 14;
inline constexpr int UserInfoChange = 15;
inline constexpr int TableInfoChange = 16;
inline constexpr int TableInfoShow = 17;
inline constexpr int PrepareStart = 18;
inline constexpr int PrepareInterrupt = 19;
}  // namespace TableEvent

// The identities of a user at a table, as UserModel::addTableUser takes them.
namespace TableIdentity {
inline constexpr int Player = 1;
inline constexpr int Watcher = 2;
}  // namespace TableIdentity

// The game that runs at a table, as the table channel sees it: it takes every table message, and overrides what it
// handles. The Gouji and the Dou Di Zhu channels both are one.
class TableEventHandler : public engine::Ref, public TableServiceDelegate {};

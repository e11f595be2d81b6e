#pragma once

// The page that a new hall opens on. A play type (1 to 6) means its rooms; see also records/RoomType.h.
namespace HallPage {
inline constexpr int MorePlayTypes = -2;
inline constexpr int Main = -1;
inline constexpr int Offline = 0;
inline constexpr int WithMatches = 98;  // The home page, under the competition hall.
inline constexpr int Privy = 99;
}  // namespace HallPage

// What a new hall shows over its first page. Any other positive number is the id of a TipDialog.
namespace HallTip {
// The list of recorded hands, asked for once the hall is on the screen to hear the answer.
inline constexpr int ReplayList = -2;
inline constexpr int None = 0;
inline constexpr int LoggedInElsewhere = 10;
inline constexpr int NoWatching = 13;  // This one and the next are shown by the page of the private tables.
inline constexpr int NotReady = 14;
inline constexpr int MatchClosed = 15;
inline constexpr int KickedByOwner = 18;
inline constexpr int Frozen = 19;
inline constexpr int CoinShop = 20;
inline constexpr int CrowdedOut = 22;
inline constexpr int LoginPanel = 25;
inline constexpr int LeftTable = 26;
}  // namespace HallTip

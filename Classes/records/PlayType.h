#pragma once

// The rules by which an online room plays.
namespace PlayType {
inline constexpr int OpenWithFours = 1;  // 开点发4
inline constexpr int DoubleKill = 2;     // 大王2杀1
inline constexpr int Classic = 3;        // 经典普够
inline constexpr int FirstOut = 4;       // 我是头科
inline constexpr int Qingdao = 5;        // 青岛普够
inline constexpr int SixDecks = 6;       // 6副牌够级
}  // namespace PlayType

// The three variants of the offline game.
namespace OfflinePlayType {
inline constexpr int FourDecks = 0;
inline constexpr int DoubleKill = 1;
inline constexpr int SixDecks = 2;
}  // namespace OfflinePlayType

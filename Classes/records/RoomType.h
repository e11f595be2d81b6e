#pragma once

// The values of a room's `roomtype` beyond the hall's lists, which are 1 to 6.
inline constexpr int kMobileFeeRoomType = 98;
inline constexpr int kPrivyRoomType = 99;

// The `matchtype` of a room whose tables the server makes up while the player waits at an empty one.
inline constexpr int kAutoMatchType = 2;

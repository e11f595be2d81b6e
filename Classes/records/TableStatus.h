#pragma once

#include "records/Seat.h"

// The "type" of "SHOW_STATUS_COUNT": a mark on a seat. A "count" of 0 takes it away.
namespace StatusKind {
inline constexpr int PointOpened = 0;
inline constexpr int PointFailed = 1;
inline constexpr int PointDegree = 2;
inline constexpr int Declared = 3;
inline constexpr int NotDeclared = 4;
inline constexpr int DeclareFailed = 5;
inline constexpr int Burns = 6;
inline constexpr int Burned = 7;
inline constexpr int Stifles = 8;
inline constexpr int Stifled = 9;
inline constexpr int WantsDoor = 10;
inline constexpr int NaturalPoint = 11;
}  // namespace StatusKind

// The "type" of "SHOW_ANIMMUTUAL": an effect that flies from one seat to another.
namespace MutualAnim {
inline constexpr int Stifle = 3;
inline constexpr int BrokenBurn = 4;
}  // namespace MutualAnim

// What the local player calls a screen seat; empty for a number that is no seat.
constexpr const char* relativeSeatName(int seat) {
  constexpr PerSeat<const char*> Names{"我", "下家", "下联", "对家", "上联", "上家"};
  return isSeat(seat) ? Names[seat] : "";
}

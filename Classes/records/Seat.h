#pragma once

#include <array>

// Six seats, numbered in turn order. Even seats play against odd ones.
inline constexpr int SeatCount = 6;
// The screen seat of the local, or the watched, player. The others follow counter-clockwise.
inline constexpr int LocalSeat = 0;

template <class T>
using PerSeat = std::array<T, SeatCount>;

inline constexpr PerSeat<int> AllSeats{0, 1, 2, 3, 4, 5};

// The same value for every seat.
template <class T>
constexpr PerSeat<T> everySeat(const T& value) {
  return {value, value, value, value, value, value};
}

constexpr bool isSeat(int seat) { return seat >= 0 && seat < SeatCount; }

// The seat so many turns later; negative steps go back.
constexpr int seatAfter(int seat, int steps = 1) { return ((seat + steps) % SeatCount + SeatCount) % SeatCount; }
constexpr int oppositeOf(int seat) { return seatAfter(seat, 3); }
constexpr std::array<int, 2> partnersOf(int seat) { return {seatAfter(seat, 2), seatAfter(seat, 4)}; }
// The other five seats, in turn order.
constexpr std::array<int, 5> seatsAfter(int seat) {
  return {seatAfter(seat, 1), seatAfter(seat, 2), seatAfter(seat, 3), seatAfter(seat, 4), seatAfter(seat, 5)};
}
// The turns from one seat to another, 0 to 5.
constexpr int seatDistance(int from, int to) { return seatAfter(to, -from); }

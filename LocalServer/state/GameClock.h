#pragma once

// The server's one clock: every time that it writes, and every day and week that it counts, is on the machine's clock
// in the machine's zone, which is the clock that the game shows and reads the server's times by. A day begins at
// midnight there, and days are numbered from 1970-01-01.

#include <cstdint>
#include <ctime>
#include <string>

namespace server::gameclock {

inline constexpr int64_t SecondsPerDay = 24 * 60 * 60;
inline constexpr const char* WholeTime = "%Y-%m-%d %H:%M:%S";

// The moment's date and time of day.
std::tm partsOf(int64_t seconds);
// The moment, written as strftime writes the format.
std::string textOf(int64_t seconds, const char* format = WholeTime);
// How far the clock is ahead of UTC at the moment.
int64_t offsetOf(int64_t seconds);

// The number of the day that holds the moment, and of the day that holds engine::clock's now.
int64_t dayOf(int64_t seconds);
int64_t today();
// A day's date: the year, month and day of `tm`, and the day of the week.
std::tm dateOf(int64_t day);
std::string dateTextOf(int64_t day, const char* format = "%Y-%m-%d");

}  // namespace server::gameclock

#include "LocalServer/state/GameClock.h"

#include "Engine/core/Clock.h"

namespace server::gameclock {
namespace {

std::string written(const std::tm& parts, const char* format) {
  char text[64];
  return {text, std::strftime(text, sizeof text, format, &parts)};
}

}  // namespace

std::tm partsOf(int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

std::string textOf(int64_t seconds, const char* format) { return written(partsOf(seconds), format); }

int64_t offsetOf(int64_t seconds) { return partsOf(seconds).tm_gmtoff; }

int64_t dayOf(int64_t seconds) {
  const int64_t local = seconds + offsetOf(seconds);
  return local >= 0 ? local / SecondsPerDay : (local - SecondsPerDay + 1) / SecondsPerDay;
}

int64_t today() { return dayOf(engine::clock::nowSeconds()); }

// A day's number is a count of days, so its date is that of the moment so many days after the epoch in UTC.
std::tm dateOf(int64_t day) {
  const auto time = static_cast<std::time_t>(day * SecondsPerDay);
  std::tm date{};
  gmtime_r(&time, &date);
  return date;
}

std::string dateTextOf(int64_t day, const char* format) { return written(dateOf(day), format); }

}  // namespace server::gameclock

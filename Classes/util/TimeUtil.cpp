/*
 * Reads the clock, converts between Unix time, calendar fields and text, and words durations.
 * Beijing time is made by shifting a Unix time until the device's own local reading shows
 * Beijing's hour, so such a value suits localReading() and is not a true instant.
 */
#include "util/TimeUtil.h"

#include <cstdlib>

#include "Engine/core/Clock.h"
#include "util/Format.h"

namespace util {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int BeijingOffset = 8 * Hour;

std::tm localReading(std::time_t time) {
  std::tm reading{};
  localtime_r(&time, &reading);
  return reading;
}

// On a device at UTC+1 this adds 8 - 1 = 7 hours, and the local reading adds the remaining one.
int64_t shiftedToBeijing(int64_t time) { return time + BeijingOffset - localReading(time).tm_gmtoff; }

std::tm parse(const std::string& text, const char* format) {
  std::tm reading{};
  strptime(text.c_str(), format, &reading);
  reading.tm_isdst = -1;  // Or a summer date would move by an hour.
  // Called for its effect on `reading`: it fills in the weekday, day of the year and summer time
  // flag.
  std::mktime(&reading);
  return reading;
}

std::string inTwoUnits(int large, const char* largeUnit, int small, const char* smallUnit) {
  // A zero second unit is dropped, so 86400 seconds reads "1天".
  return std::to_string(large) + largeUnit + (small == 0 ? "" : std::to_string(small) + smallUnit);
}

}  // namespace

int64_t TimeUtil::MillisecondToNow() { return engine::clock::nowMillis(); }

std::string TimeUtil::GetYYYYMMDDStr() {
  const std::tm today = localReading(engine::clock::nowSeconds());
  return str_format("%04d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

int64_t TimeUtil::GetBeiJingTimeFromLocal() { return shiftedToBeijing(engine::clock::nowSeconds()); }

std::tm TimeUtil::GetBeiJingTMFromData(int64_t unixSeconds) { return localReading(shiftedToBeijing(unixSeconds)); }

std::tm TimeUtil::GetLocalTMFromData(int64_t unixSeconds) { return localReading(unixSeconds); }

std::tm TimeUtil::GetDatetimeFromFormatString(const std::string& text) { return parse(text, "%Y-%m-%d %H:%M:%S"); }

std::tm TimeUtil::StrToTm(const std::string& text) { return parse(text, "%Y-%m-%d"); }

int TimeUtil::DaysDiff(std::tm a, std::tm b) {
  // The parameters are copies, which mktime may normalize freely. The division drops part days: 47
  // hours count as 1.
  return static_cast<int>(std::abs(std::mktime(&b) - std::mktime(&a)) / Day);
}

int TimeUtil::GetDaysByYearAndMonth(int year, int month) {
  // By this rule 2000 is a leap year and 1900 is not.
  const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2) return leapYear ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

std::string TimeUtil::GetHHMMSSStrFromSecond(long seconds) {
  // Hours are not wrapped into days: 90061 seconds gives "25:01:01".
  return str_format("%02ld:%02ld:%02ld", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

std::string TimeUtil::GetSecondsIntoUnitTime(int seconds) {
  if (seconds >= Day) return inTwoUnits(seconds / Day, "天", seconds % Day / Hour, "小时");
  if (seconds >= Hour) return inTwoUnits(seconds / Hour, "小时", seconds % Hour / Minute, "分钟");
  if (seconds >= Minute) return inTwoUnits(seconds / Minute, "分钟", seconds % Minute, "秒");
  return str_format("%d秒", seconds);
}

std::string TimeUtil::SecondsConvertoStrtimeGame(int seconds) {
  const int hours = seconds / Hour;
  const int minutes = seconds % Hour / Minute;
  // Minutes are dropped from 1000 hours on, and when they are zero: 7200 seconds gives "2小时".
  if (hours >= 1000 || (hours > 0 && minutes == 0)) return str_format("%d小时", hours);
  if (hours > 0) return str_format("%d时%d分", hours, minutes);
  if (minutes > 0) return str_format("%d分", minutes);
  // Anything from 1 to 59 seconds counts as a full minute.
  return seconds > 0 ? "1分" : "0分";
}

}  // namespace util

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace util {

// The wall clock, dates, and durations in words.
class TimeUtil {
 public:
  // Unix time in milliseconds.
  static int64_t MillisecondToNow();
  // Today in the device's time zone: "2024-02-29".
  static std::string GetYYYYMMDDStr();
  // The Unix time whose local reading is the present time of day in Beijing.
  static int64_t GetBeiJingTimeFromLocal();
  // A Unix time as it reads in Beijing.
  static std::tm GetBeiJingTMFromData(int64_t unixSeconds);
  // The broken-down time on the machine's clock, which the servers' times are read by.
  static std::tm GetLocalTMFromData(int64_t unixSeconds);

  // From "2024-02-29 13:05:00", in the device's time zone.
  static std::tm GetDatetimeFromFormatString(const std::string& text);
  // From "2024-02-29".
  static std::tm StrToTm(const std::string& text);
  // Whole days between two times, in either order.
  static int DaysDiff(std::tm a, std::tm b);
  static int GetDaysByYearAndMonth(int year, int month);

  // "01:02:03"
  static std::string GetHHMMSSStrFromSecond(long seconds);
  // In its two largest units: "1天1小时".
  static std::string GetSecondsIntoUnitTime(int seconds);
  // Time spent playing: "1时5分".
  static std::string SecondsConvertoStrtimeGame(int seconds);
};

}  // namespace util

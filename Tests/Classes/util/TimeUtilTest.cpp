/*
 * Checks how durations are put into words and how dates are read, the latter in a time zone other
 * than Beijing's.
 */
#include "util/TimeUtil.h"

#include "Tests/support/AppFixture.h"

using util::TimeUtil;

namespace {

// A zone far from Beijing, with summer time.
class TimeUtilInNewYork : public AppFixture {
 protected:
  TimeUtilInNewYork() {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // The C library takes up a changed TZ for certain only after tzset, here and again when the
    // zone is restored.
    tzset();
  }
  ~TimeUtilInNewYork() override {
    unsetenv("TZ");
    tzset();
  }
};

}  // namespace

TEST(TimeUtil, PutsDurationsIntoWords) {
  // Play time rounds 59 seconds up to a minute but cuts 125 down to two. From a day on, units stop
  // at hours: 3,600,060 is 41 days, 16 hours and a dropped minute.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "0秒", "0分"},
      {59, "59秒", "1分"},
      {60, "1分钟", "1分"},
      {125, "2分钟5秒", "2分"},
      {3600, "1小时", "1小时"},
      {3661, "1小时1分钟", "1时1分"},
      {86'400, "1天", "24小时"},
      {90'000, "1天1小时", "25小时"},
      {3'600'060, "41天16小时", "1000小时"},
  };
  for (const auto& [seconds, inUnits, asPlayTime] : cases) {
    EXPECT_EQ(TimeUtil::GetSecondsIntoUnitTime(seconds), inUnits);
    EXPECT_EQ(TimeUtil::SecondsConvertoStrtimeGame(seconds), asPlayTime);
  }
  EXPECT_EQ(TimeUtil::GetHHMMSSStrFromSecond(360'125), "100:02:05");
}

TEST_F(TimeUtilInNewYork, ReadsBeijingTime) {
  EXPECT_EQ(TimeUtil::GetBeiJingTMFromData(StartSeconds).tm_hour, 12);
  // In May New York is at UTC-4 and Beijing at UTC+8, hence twelve hours.
  EXPECT_EQ(TimeUtil::GetBeiJingTimeFromLocal(), StartSeconds + 12 * 3600);
  EXPECT_EQ(TimeUtil::GetYYYYMMDDStr(), "2024-05-15");
}

TEST_F(TimeUtilInNewYork, ParsesASummerDateAsWritten) {
  const std::tm evening = TimeUtil::GetDatetimeFromFormatString("2024-07-01 23:30:00");
  EXPECT_EQ(evening.tm_mday, 1);
  EXPECT_EQ(evening.tm_hour, 23);
  // Calendar days count, in either order, so 23:30 adds nothing.
  EXPECT_EQ(TimeUtil::DaysDiff(evening, TimeUtil::StrToTm("2024-06-30")), 1);
  EXPECT_EQ(TimeUtil::DaysDiff(TimeUtil::StrToTm("2024-06-30"), evening), 1);
}

#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The process's time zone while it lives, written as TZ takes it ("EST5EDT,M3.2.0,M11.1.0": New York, with summer
// time); the zone before it afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    if (before_) {
      setenv("TZ", before_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

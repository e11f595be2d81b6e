/*
 * Converts seconds to larger units and measures a wait by comparing clock readings, so nothing has
 * to tick and start() may be called again to begin anew.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/core/Clock.h"

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 60 * SecondsPerMinute;
inline constexpr int SecondsPerDay = 24 * SecondsPerHour;

// With a unit of 60, 61 gives 2, 60 gives 1 and 0 gives 0.
constexpr int divideRoundingUp(int amount, int unit) { return amount / unit + (amount % unit > 0 ? 1 : 0); }

// Seconds that run down on the device clock, with no timer.
class Countdown {
 public:
  void start(int seconds) {
    seconds_ = seconds;
    startedAt_ = engine::clock::nowSeconds();
  }

  int length() const { return seconds_; }
  int64_t elapsed() const { return engine::clock::nowSeconds() - startedAt_; }
  // Stays at 0 once the time is up. The 64-bit difference is clamped before it is narrowed.
  int remaining() const { return static_cast<int>(std::max<int64_t>(seconds_ - elapsed(), 0)); }

 private:
  int seconds_ = 0;
  int64_t startedAt_ = 0;
};

/*
 * Counts frames and adds up their seconds, and answers time queries from the system's clocks or,
 * while simulated, from that sum. The sum grows in either mode, and the state is atomic because
 * other threads read it.
 */
#include "Engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine::clock {
namespace {

std::atomic<uint64_t> frames{0};
std::atomic<double> steppedSeconds{0};
std::atomic<bool> simulated{false};
std::atomic<int64_t> simulatedOriginMillis{0};

int64_t steppedMillis() { return std::llround(steppedSeconds * 1000); }

}  // namespace

uint64_t frameCount() { return frames; }

double steadySeconds() {
  if (simulated) return steppedSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

int64_t nowMillis() {
  if (simulated) return simulatedOriginMillis + steppedMillis();
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int64_t nowSeconds() { return nowMillis() / 1000; }

void simulate(int64_t startMillis) {
  // Makes the wall clock start at startMillis whatever was stepped before: with 2000 ms stepped
  // and a start of 5000, the origin is 3000, and 3000 + 2000 gives 5000.
  simulatedOriginMillis = startMillis - steppedMillis();
  simulated = true;
}

void useRealTime() { simulated = false; }

bool isSimulated() { return simulated; }

void advanceFrame(float seconds) {
  ++frames;
  steppedSeconds = steppedSeconds + seconds;
}

}  // namespace engine::clock

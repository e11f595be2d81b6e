/*
 * Moves the application on frame by frame, without a stage, and collects the errors it logs
 * meanwhile. Whatever takeErrors() has not fetched by the end of a test makes the destructor fail
 * it.
 */
#include "Tests/support/AppFixture.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "Engine/core/Clock.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"

using namespace std::chrono_literals;

AppFixture::AppFixture() {
  engine::log::setObserver([this](engine::log::Level level, const std::string& line) {
    // The lock lets other threads log while the test takes the errors.
    const std::lock_guard lock(errorsMutex_);
    if (level == engine::log::Level::Error) errors_.push_back(line);
  });
}

AppFixture::~AppFixture() {
  // The observer holds this, so it has to go before the members do.
  engine::log::setObserver(nullptr);
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void AppFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) engine::stepWithoutStage();
}

// Rounded, because a quotient such as 59.999 would lose a frame if it were cut off.
void AppFixture::wait(float seconds) { step(static_cast<int>(std::lround(seconds / engine::clock::FrameSeconds))); }

void AppFixture::settleHttp() {
  while (engine::http().pendingCount() > 0) {
    engine::http().waitForTransfers();
    // Handling an answer may start another request, so the count is looked at again after each
    // step.
    step();
  }
}

bool AppFixture::waitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    engine::stepWithoutStage(0);  // No time passes, so a slow machine sets off no time-out.
  }
  return true;
}

std::vector<std::string> AppFixture::takeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

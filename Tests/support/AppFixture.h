#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Tests/support/AppHarness.h"

// The application without a window; see AppHarness. A logged error fails the test.
class AppFixture : public testing::Test, public AppHarness {
 protected:
  AppFixture();
  ~AppFixture() override;

  void step(int frames = 1);
  void wait(float seconds);
  // Steps until every HTTP request, and any that its answer causes, has been answered.
  void settleHttp();
  // Steps, also in real time, until another thread has made the condition true. False after half a minute.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

  // The errors logged since the last call, which then no longer fail the test.
  std::vector<std::string> takeErrors();

 private:
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
};

#pragma once

#include <optional>
#include <string>

#include "Desktop/android/AndroidLayer.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/TemporaryFolder.h"
#include "app/AppParts.h"

// What AppFixture and ViewFixture share: the application as on a new device, with an empty data folder, a store in
// memory, the built-in settings, a simulated clock, seeded chance and the Android layer's stand-in.
//
// `app` has its work queue, remote parameters and models. A test that wants the connection, the web manager and the
// controllers too calls startLogic(), after it has set "server_host".
class AppHarness {
 public:
  // 2024-05-15 12:00:00 in Beijing, a Wednesday.
  static constexpr int64_t StartSeconds = 1'715'745'600;

 protected:
  AppHarness();
  ~AppHarness();

  void startLogic();
  // In place of that: the connection and its services alone, so that no controller answers their events.
  ConnectProxy& startConnection();
  // Makes all parts anew from what the store holds, as the next run of the game would.
  void restartApp();

  const std::string& dataFolder() const { return folder_.path(); }
  const AppParts& parts() const { return *parts_; }

 private:
  TemporaryFolder folder_;

 protected:
  desktop::AndroidLayer android;
  EventRecorder recorder;

 private:
  std::optional<AppParts> parts_;
  bool logicStarted_ = false;
};

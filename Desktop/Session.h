#pragma once

#include <memory>
#include <string>

#include "Desktop/LaunchOptions.h"
#include "Desktop/LocalServerProcess.h"
#include "Desktop/android/AndroidLayer.h"

namespace desktop {

// One run of the application on the desktop: settings, the data folder, the window, the local server, the Android
// layer and the launch. Whoever holds it then steps or runs the engine's stage. A process has only one.
// Moves the program's code onto large pages (moveCodeToLargePages()) once the stage has shown the frame being stepped,
// or the next, and on a thread of its own: the start waits for none of the copying, and the code that runs meanwhile,
// on any thread, finds the same bytes before and after each stretch moves.
void moveCodeToLargePagesOnceShown();

// What a session tunes the heap with as it starts, and once its first frame has been shown: mallopt(), or what a test
// puts in its place to watch it.
using HeapTuning = int (*)(int option, int value);
void setHeapTuning(HeapTuning tune);

class Session {
 public:
  explicit Session(LaunchOptions options) : options_(std::move(options)) {}
  Session(const Session&) = delete;
  ~Session();

  // False, with one logged line saying why, when the application cannot run.
  bool start();

  AndroidLayer& android() { return *android_; }
  const LocalServerProcess& localServer() const { return server_; }
  const std::string& dataFolder() const { return dataFolder_; }

 private:
  bool openDataFolder();
  bool launch();

  LaunchOptions options_;
  std::string dataFolder_;
  int lock_ = -1;
  LocalServerProcess server_;
  std::unique_ptr<AndroidLayer> android_;
};

}  // namespace desktop

#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <vector>

#include "Engine/core/Threads.h"

namespace desktop {

// `gouji-server` as a child process. It ends with this object, and also when this process is killed: it watches a pipe
// whose other end is held here.
class LocalServerProcess {
 public:
  LocalServerProcess() = default;
  LocalServerProcess(const LocalServerProcess&) = delete;
  ~LocalServerProcess();

  // Makes the server's web socket here, listening already, so that its address is known before the server runs and
  // what is sent to it waits there until it does. False where it cannot be made: the server then finds a port itself.
  bool openWebSocket();
  // Starts the server and returns at once: it comes up meanwhile, and listening() waits for it. A server that ends
  // without listening is told of in the log all the same, whether or not anything waits for it.
  void spawn(const std::string& dataFolder, const std::vector<std::string>& extraArguments = {});
  // Returns once the server listens. False, with a logged warning, when it did not come up or was not spawned.
  bool listening();
  // Both, one after the other.
  bool start(const std::string& dataFolder, const std::vector<std::string>& extraArguments = {}) {
    spawn(dataFolder, extraArguments);
    return listening();
  }
  // "http://127.0.0.1:port", once the web socket is open, or else once listening() has returned true.
  const std::string& address() const { return address_; }
  bool wasSpawned() const { return child_ > 0; }

 private:
  void readAnswer(int answer);

  pid_t child_ = -1;
  // The web socket, until the server has it.
  int webSocket_ = -1;
  int lifeline_ = -1;
  // Where the server writes its address once it listens, read on a thread of its own; or, where none could be
  // started, read by listening(), until it has been.
  engine::threads::Outcome<std::string> told_;
  int answer_ = -1;
  // Set as this ends, when a server that has not told its address yet is ended here rather than failing.
  std::atomic<bool> closing_ = false;
  bool answered_ = false;
  bool listens_ = false;
  std::string address_;
};

}  // namespace desktop

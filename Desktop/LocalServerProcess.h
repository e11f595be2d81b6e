#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop {

// `gouji-server` as a child process. It ends with this object, and also when this process is killed: it watches a pipe
// whose other end is held here.
class LocalServerProcess {
 public:
  LocalServerProcess() = default;
  LocalServerProcess(const LocalServerProcess&) = delete;
  ~LocalServerProcess();

  // Starts the server and returns at once: it comes up meanwhile, and listening() waits for it.
  void spawn(const std::string& dataFolder, const std::vector<std::string>& extraArguments = {});
  // Returns once the server listens. False, with a logged warning, when it did not come up or was not spawned.
  bool listening();
  // Both, one after the other.
  bool start(const std::string& dataFolder, const std::vector<std::string>& extraArguments = {}) {
    spawn(dataFolder, extraArguments);
    return listening();
  }
  // "http://127.0.0.1:port", once listening() has returned true.
  const std::string& address() const { return address_; }

 private:
  pid_t child_ = -1;
  int lifeline_ = -1;
  // Where the server writes its address once it listens, until that has been read.
  int answer_ = -1;
  bool answered_ = false;
  std::string address_;
};

}  // namespace desktop

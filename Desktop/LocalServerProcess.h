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

  // Returns once the server listens. False, with a logged warning, when it did not come up.
  bool start(const std::string& dataFolder, const std::vector<std::string>& extraArguments = {});
  // "http://127.0.0.1:port"
  const std::string& address() const { return address_; }

 private:
  pid_t child_ = -1;
  int lifeline_ = -1;
  std::string address_;
};

}  // namespace desktop

#pragma once

#include <sys/types.h>

#include <optional>

#include "Tools/drive/Channel.h"
#include "Tools/drive/Options.h"
#include "Tools/drive/Script.h"

namespace drive {

// The director's hold on the process that runs the application. Destroying it kills that process without warning.
// The process answers its launch and each step with the time on its clock, and fails by ending. The local server may
// answer a step in its place, with "cut", when it has cut a transfer short for `server cut` (LocalServer/Remote.h).
class AppProcess {
 public:
  explicit AppProcess(Options options);
  AppProcess(const AppProcess&) = delete;
  ~AppProcess();

  void awaitLaunch() { awaitAnswer(); }
  // False when the local server told of its cut while the step ran.
  bool perform(const Step& step);
  // Lets the application close as it does for a player, and fails unless that goes well.
  void finish();

  int64_t clockMillis() const { return clockMillis_; }

 private:
  bool awaitAnswer();
  void awaitSuccess();

  pid_t process_ = 0;
  std::optional<Channel> channel_;
  int64_t clockMillis_ = 0;
};

}  // namespace drive

#pragma once

#include <optional>
#include <string>

#include "Tools/drive/Channel.h"

namespace drive {

// The pilot's hold on the local server, whose clock it moves in step with the application's (LocalServer/Remote.h).
class ServerLink {
 public:
  // Does nothing when no server is being driven on this data folder.
  void connect(const std::string& dataFolder);

  // Lets the server handle all that the application has sent and live one frame, and waits until its answers are in.
  void stepFrame();
  // Throws a Failure when there is no server or it refuses. A handle goes with the order when it is not -1.
  std::string order(const std::string& text, int handle = -1);

 private:
  std::optional<Channel> server_;
  int framesOwed_ = 0;
};

}  // namespace drive

#pragma once

#include <optional>
#include <string>

namespace drive {

// One end of the packet socket between the director and the application's process.
class Channel {
 public:
  explicit Channel(int socket) : socket_(socket) {}
  Channel(const Channel&) = delete;
  ~Channel();

  // A message is never empty.
  void send(const std::string& message);
  // Passes a duplicate of the handle along with the message.
  void send(const std::string& message, int handle);
  // Nothing once the other end has finished or died.
  std::optional<std::string> receive();
  // Tells the other end that nothing more will be sent.
  void finish();

 private:
  int socket_;
};

}  // namespace drive

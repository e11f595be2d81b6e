#include "Tools/drive/Channel.h"

#include <sys/socket.h>
#include <unistd.h>

namespace drive {

Channel::~Channel() { close(socket_); }

void Channel::send(const std::string& message) { ::send(socket_, message.data(), message.size(), MSG_NOSIGNAL); }

std::optional<std::string> Channel::receive() {
  const ssize_t length = TEMP_FAILURE_RETRY(recv(socket_, nullptr, 0, MSG_PEEK | MSG_TRUNC));
  if (length <= 0) return std::nullopt;
  std::string message(length, '\0');
  recv(socket_, message.data(), message.size(), 0);
  return message;
}

void Channel::finish() { shutdown(socket_, SHUT_WR); }

}  // namespace drive

/*
 * Carries whole messages over one end of a packet socket, which it owns and closes.
 */
#include "Tools/drive/Channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace drive {

Channel::~Channel() { close(socket_); }

// With MSG_NOSIGNAL, a dead peer does not end this process by SIGPIPE.
void Channel::send(const std::string& message) { ::send(socket_, message.data(), message.size(), MSG_NOSIGNAL); }

void Channel::send(const std::string& message, int handle) {
  iovec text{const_cast<char*>(message.data()), message.size()};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof handle)] = {};
  msghdr packet{.msg_iov = &text, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  cmsghdr* passed = CMSG_FIRSTHDR(&packet);
  passed->cmsg_level = SOL_SOCKET;
  passed->cmsg_type = SCM_RIGHTS;
  passed->cmsg_len = CMSG_LEN(sizeof handle);
  std::memcpy(CMSG_DATA(passed), &handle, sizeof handle);
  sendmsg(socket_, &packet, MSG_NOSIGNAL);
}

std::optional<std::string> Channel::receive() {
  // Peeks at the waiting packet's full length without taking it, so that the buffer fits: 13 for a
  // 13-digit time.
  const ssize_t length = TEMP_FAILURE_RETRY(recv(socket_, nullptr, 0, MSG_PEEK | MSG_TRUNC));
  if (length <= 0) return std::nullopt;
  std::string message(length, '\0');
  recv(socket_, message.data(), message.size(), 0);
  return message;
}

// Shuts only the sending side; answers can still be received.
void Channel::finish() { shutdown(socket_, SHUT_WR); }

}  // namespace drive

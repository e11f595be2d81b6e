/*
 * Turns one client's byte stream into numbered frames and back. receive() drains the socket into a
 * buffer until a whole frame can be taken from it, and sendFrame() closes the connection when a
 * write fails.
 */
#include "LocalServer/game/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstring>

namespace server {

Connection::Connection(CCSocketX socket, double openedAt) : socket_(std::move(socket)), openedAt_(openedAt) {
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  getpeername(handle(), reinterpret_cast<sockaddr*>(&peer), &length);
  peerPort_ = ntohs(peer.sin_port);

  const int on = 1;
  // A send that makes no progress for five seconds fails, which is how sendFrame() learns of a
  // client that has stopped reading.
  const timeval patience{.tv_sec = 5};
  setsockopt(handle(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(handle(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

// Nothing comes back both when no whole frame is there yet and when the connection has closed;
// isOpen() tells the two apart.
std::optional<Frame> Connection::receive() {
  while (isOpen()) {
    // Looked at before each read, so that an oversize body is refused on its header alone instead
    // of being gathered first.
    if (announcesTooMuch()) break;
    if (std::optional<Frame> frame = takeFrame(received_)) {
      ++framesReceived_;
      return frame;
    }
    if (!socket_.WaitReadable({})) return std::nullopt;
    char bytes[4096];
    const int count = socket_.Recv(bytes);
    if (count <= 0) break;
    received_.AddData({bytes, static_cast<size_t>(count)});
  }
  close();
  return std::nullopt;
}

bool Connection::announcesTooMuch() const {
  tagMSGHEADER header;
  const std::string bytes = received_.PeekData(sizeof header);
  if (bytes.size() == sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  return le32toh(header.bodyLen) > Frame::MaxBodySize;
}

void Connection::sendFrame(uint32_t id, std::string_view body) {
  if (isOpen() && !socket_.Send(encodeFrame(id, ++framesSent_, body))) close();
}

}  // namespace server

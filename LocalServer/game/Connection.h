#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Net/Socket/Protocol/MessageIds.h"
#include "Net/Socket/Transport/CCSocketX.h"
#include "Net/Socket/Transport/CRoundDataBuff.h"
#include "Net/Socket/Transport/Frame.h"

namespace server {

// One client's socket. Nothing here blocks for long: a client that stops reading is hung up on.
class Connection {
 public:
  // `openedAt` on the steady clock.
  explicit Connection(CCSocketX socket, double openedAt = 0);

  // The next whole frame that has arrived. The end of the stream, or an oversize frame, closes the connection.
  std::optional<Frame> receive();

  // Frames are numbered from 1.
  template <class Message>
  void send(const Message& message, uint32_t id = messageId<Message>) {
    sendFrame(id, message.SerializePartialAsString());
  }
  void sendFrame(uint32_t id, std::string_view body);
  void close() { socket_.Close(); }

  bool isOpen() const { return socket_.IsOpen(); }
  int handle() const { return socket_.GetHandle(); }
  uint16_t peerPort() const { return peerPort_; }
  double openedAt() const { return openedAt_; }
  uint32_t framesSent() const { return framesSent_; }
  uint32_t framesReceived() const { return framesReceived_; }

 private:
  bool announcesTooMuch() const;

  CCSocketX socket_;
  CRoundDataBuff received_;
  uint16_t peerPort_ = 0;
  double openedAt_ = 0;
  uint32_t framesSent_ = 0;
  uint32_t framesReceived_ = 0;
};

}  // namespace server

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Net/Socket/Transport/CCAsyncSocketX.h"
#include "Net/Socket/Transport/Frame.h"

namespace google::protobuf {
class Message;
}

// Where the latest connection stands. Nothing is on its way when it is not connecting and the server, on the
// connection that comes from `localPort`, has read `framesSent` frames and written `framesReceived`.
struct SocketTraffic {
  SocketState state = SocketState::Idle;
  uint16_t localPort = 0;
  uint64_t framesSent = 0;
  uint64_t framesReceived = 0;  // Counted once OnProcessMsg has returned.
};

// A connection that carries frames: it wraps outgoing messages, and cuts the incoming bytes into whole frames.
class CCGameSocket : public CCAsyncSocketX {
 public:
  void Connect(const std::string& host, uint16_t port) override;
  // Sends what is held first.
  void Close() override;
  // A null message gives an empty body. A failure is not reported: the keep-alive notices a dead connection. Messages
  // sent while the stage steps a frame go together once the frame has been drawn: writing to the connection costs the
  // frame that writes, and a server on this machine reads at once, taking the frame's processor from it.
  void SendMsg(const google::protobuf::Message* message, uint32_t msgId, uint32_t seqId);

  SocketTraffic GetTraffic() const { return {GetState(), GetLocalPort(), framesSent_, framesReceived_}; }

 private:
  // Once for each frame, on the worker thread.
  virtual void OnProcessMsg(const Frame& frame) = 0;
  void OnReceive(CRoundDataBuff& received) final;

  void sendHeld();

  uint64_t framesSent_ = 0;
  std::atomic<uint64_t> framesReceived_ = 0;
  std::string held_;
  int heldFrames_ = 0;
  // Told to the end of the frame, which may come after this socket is gone.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

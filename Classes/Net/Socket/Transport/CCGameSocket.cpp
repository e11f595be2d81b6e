#include "Net/Socket/Transport/CCGameSocket.h"

#include <google/protobuf/message.h>

#include "Engine/scene/Stage.h"

void CCGameSocket::Connect(const std::string& host, uint16_t port) {
  Close();  // Before the counts restart, so that the old worker adds nothing to them.
  framesSent_ = 0;
  framesReceived_ = 0;
  CCAsyncSocketX::Connect(host, port);
}

void CCGameSocket::Close() {
  sendHeld();
  CCAsyncSocketX::Close();
}

void CCGameSocket::SendMsg(const google::protobuf::Message* message, uint32_t msgId, uint32_t seqId) {
  std::string body;
  if (message && !message->SerializePartialToString(&body)) return;
  if (!engine::stage().isStepping()) {
    // After what a frame left waiting, should nothing have ended that frame.
    sendHeld();
    if (Send(encodeFrame(msgId, seqId, body))) ++framesSent_;
    return;
  }
  if (held_.empty()) {
    engine::stage().afterFrame([this, alive = std::weak_ptr(alive_)] {
      if (alive.lock()) sendHeld();
    });
  }
  held_ += encodeFrame(msgId, seqId, body);
  ++heldFrames_;
}

void CCGameSocket::sendHeld() {
  if (held_.empty()) return;
  if (Send(held_)) framesSent_ += heldFrames_;
  held_.clear();
  heldFrames_ = 0;
}

void CCGameSocket::OnReceive(CRoundDataBuff& received) {
  while (const std::optional<Frame> frame = takeFrame(received)) {
    OnProcessMsg(*frame);
    ++framesReceived_;
  }
}

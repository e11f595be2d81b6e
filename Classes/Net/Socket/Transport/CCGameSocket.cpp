#include "Net/Socket/Transport/CCGameSocket.h"

#include <google/protobuf/message.h>

void CCGameSocket::Connect(const std::string& host, uint16_t port) {
  Close();  // Before the counts restart, so that the old worker adds nothing to them.
  framesSent_ = 0;
  framesReceived_ = 0;
  CCAsyncSocketX::Connect(host, port);
}

void CCGameSocket::SendMsg(const google::protobuf::Message* message, uint32_t msgId, uint32_t seqId) {
  std::string body;
  if (message && !message->SerializePartialToString(&body)) return;
  if (Send(encodeFrame(msgId, seqId, body))) ++framesSent_;
}

void CCGameSocket::OnReceive(CRoundDataBuff& received) {
  while (const std::optional<Frame> frame = takeFrame(received)) {
    OnProcessMsg(*frame);
    ++framesReceived_;
  }
}

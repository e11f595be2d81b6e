#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Net/Socket/GameSocketProxy.h"

// Owns the game socket and sends on it, holding messages back while a connection is being made. Main thread only.
class MsgService : public engine::Ref {
 public:
  using Message = google::protobuf::Message;

  MsgService();
  ~MsgService() override;

  // Once, before the first connection.
  virtual void Configure();

  // Starts nothing for an empty host or port 0.
  void Connect(const std::string& host, uint16_t port);
  void Close();

  // Sent at once when connected, held when connecting, and dropped otherwise. A null message gives an empty body.
  void SendMsg(const Message* message, uint32_t msgId, uint32_t seqId);
  void ClearStandbyMsg() { standby_.clear(); }

  [[nodiscard]] CWorkQueue::Hold HoldMessages() const { return proxy_->HoldMessages(); }

  uint32_t GetLastReceivedMsgSeqId() const { return proxy_->GetLastReceivedMsgSeqId(); }
  // For whoever runs the game on a simulated clock and must not let it overtake the network.
  SocketTraffic GetTraffic() const { return proxy_->GetTraffic(); }

 protected:
  virtual void OnServiceConnected(bool ok);
  virtual void OnServiceClosed();

  GameSocketProxy& socketProxy() const { return *proxy_; }

 private:
  struct Standby {
    std::shared_ptr<const Message> message;
    uint32_t msgId = 0;
    uint32_t seqId = 0;
  };

  engine::RefPtr<GameSocketProxy> proxy_;
  std::vector<Standby> standby_;
};

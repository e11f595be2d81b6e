#pragma once

#include <atomic>
#include <cstdint>

#include "Engine/core/Log.h"
#include "Net/Socket/Services/ForwardingService.h"

// What a channel that runs a hand hears about the connection. See CommonService for the four cases.
class ConnectionDelegate {
 public:
  virtual ~ConnectionDelegate() = default;

  virtual void OnConnectBad() = 0;
  virtual void OnConnectBroken() = 0;
  virtual void OnConnectFailed() = 0;
  virtual void OnReconnected() = 0;
};

// The service of a game whose hand outlives a lost connection. It tells its channel how the connection fares, and
// remembers the last numbered frame, from which the server resumes.
template <class ServiceDelegate>
class RejoinableService : public ForwardingService<ServiceDelegate> {
 public:
  void ConnectBad() override { this->tell(&ConnectionDelegate::OnConnectBad); }
  void ConnectBroken() override { this->tell(&ConnectionDelegate::OnConnectBroken); }
  void ConnectFailed() override { this->tell(&ConnectionDelegate::OnConnectFailed); }
  void Reconnected() override { this->tell(&ConnectionDelegate::OnReconnected); }

  void ClearSeq() { lastSeqId_ = 0; }
  uint32_t GetLastReceivedMsgSeqId() const {
    const uint32_t seqId = lastSeqId_;
    engine::log::info("%s::GetLastReceivedMsgSeqId >>> seq=%u", name_, seqId);
    return seqId;
  }

 protected:
  explicit RejoinableService(const char* name) : name_(name) {}

  void followSequence() {
    this->socketProxy().RegisterSeqUpdate([this](uint32_t seqId) { onSeqUpdate(seqId); });
  }

 private:
  void onSeqUpdate(uint32_t seqId) {
    if (seqId != 0) lastSeqId_ = seqId;
  }

  const char* name_;
  std::atomic<uint32_t> lastSeqId_ = 0;
};

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/core/Ref.h"
#include "Net/Socket/MsgCache.h"
#include "Net/Socket/Transport/CCGameSocket.h"
#include "util/CWorkQueue.h"

// Hears the sequence number of every received frame, on the worker thread.
using SeqUpdate = std::function<void(uint32_t seqId)>;

// The game socket as the services see it. The worker parses each frame into the class registered for its id;
// messages and notices then reach the main thread in the order in which they came, one a frame.
//
// The worker reads the registrations without a lock, so they may change only while the socket is closed.
class GameSocketProxy : public engine::Ref, public CCGameSocket {
 public:
  GameSocketProxy();
  ~GameSocketProxy() override;

  // The first registration of an id holds. Frames of other ids are dropped.
  void RegisterMsg(uint32_t msgId, const MsgCache::Message& prototype, MsgCache::Handler handler);
  void RegisterSeqUpdate(SeqUpdate listener);

  // The same for a handler that takes the message in its own class.
  template <class Message, class Handler>
  void RegisterMsg(uint32_t msgId, Handler handler) {
    RegisterMsg(msgId, Message::default_instance(),
                [handler](const MsgCache::Message& message) { handler(static_cast<const Message&>(message)); });
  }

  // Neither is called for an attempt that has been closed since.
  void RegisterOnConnected(std::function<void(bool ok)> listener) { onConnected_ = std::move(listener); }
  void RegisterOnClosed(std::function<void()> listener) { onClosed_ = std::move(listener); }

  // Closes the socket and forgets every registration, listener and waiting message, and ends the holds.
  void Reset();

  // Messages and notices wait, in their order, while the hold lives: for a view that must stand before it hears them.
  [[nodiscard]] CWorkQueue::Hold HoldMessages() { return workQueue_->HoldItems(); }

  uint32_t GetLastReceivedMsgSeqId() const { return lastSeqId_; }

 private:
  void OnConnected(bool ok) override;
  void OnClose() override;
  void OnProcessMsg(const Frame& frame) override;

  void PushWorkQ(engine::Ref* target, std::function<void()> call);
  void pushNotice(std::function<void()> notice);

  std::function<void(bool)> onConnected_;
  std::function<void()> onClosed_;
  std::unordered_map<uint32_t, engine::RefPtr<MsgCache>> registrations_;
  std::vector<SeqUpdate> seqListeners_;
  std::atomic<uint32_t> lastSeqId_ = 0;
  engine::RefPtr<CWorkQueue> workQueue_;
};

#include "Net/Socket/GameSocketProxy.h"

#include "util/CWorkQueue.h"

GameSocketProxy::GameSocketProxy() : workQueue_(engine::makeOwned<CWorkQueue>()) {}

GameSocketProxy::~GameSocketProxy() { Reset(); }

void GameSocketProxy::RegisterMsg(uint32_t msgId, const MsgCache::Message& prototype, MsgCache::Handler handler) {
  if (msgId == 0 || !handler) return;
  registrations_.try_emplace(msgId, engine::makeOwned<MsgCache>(prototype, std::move(handler)));
}

void GameSocketProxy::RegisterSeqUpdate(SeqUpdate listener) {
  if (listener) seqListeners_.push_back(std::move(listener));
}

void GameSocketProxy::Reset() {
  Close();
  workQueue_->Clear();
  onConnected_ = nullptr;
  onClosed_ = nullptr;
  registrations_.clear();
  seqListeners_.clear();
  lastSeqId_ = 0;
}

void GameSocketProxy::OnConnected(bool ok) {
  pushNotice([this, ok] {
    if (onConnected_) onConnected_(ok);
  });
}

void GameSocketProxy::OnClose() {
  pushNotice([this] {
    if (onClosed_) onClosed_();
  });
}

// A message that arrived is delivered even if its connection is closed first: its sequence number has been taken, so
// the server will not send it again after a rejoin.
void GameSocketProxy::OnProcessMsg(const Frame& frame) {
  if (const auto found = registrations_.find(frame.header.msgId); found != registrations_.end()) {
    MsgCache* registration = found->second;
    PushWorkQ(registration, [registration, message = registration->ParseMessage(frame.body)] {
      registration->ExecuteOnWorkQ(*message);
    });
  }
  lastSeqId_ = frame.header.seqId;
  for (const SeqUpdate& listener : seqListeners_) listener(frame.header.seqId);
}

void GameSocketProxy::PushWorkQ(engine::Ref* target, std::function<void()> call) {
  workQueue_->PushItem(target, std::move(call));
}

// The server closes right after "logged in elsewhere". By the time that notice has its turn we have closed too, and
// acting on it would dial again and throw the other device out.
void GameSocketProxy::pushNotice(std::function<void()> notice) {
  PushWorkQ(this, [this, attempt = currentAttempt(), notice = std::move(notice)] {
    if (attempt == currentAttempt()) notice();
  });
}

/*
 * Decides for each outgoing message, by the state of the socket, whether it is sent, kept or
 * dropped. Messages kept while connecting go out in their order once the connection opens. The
 * socket's two notices reach the virtual methods at the end through listeners set in Configure, so
 * Configure must run before the first Connect.
 */
#include "Net/Socket/MsgService.h"

#include <google/protobuf/message.h>

#include <utility>

#include "Engine/core/Log.h"

namespace {

// The caller's message may be gone by the time the connection opens, so standby needs its own.
// Null stays null and later gives an empty body.
std::shared_ptr<const MsgService::Message> copyOf(const MsgService::Message* message) {
  if (!message) return nullptr;
  const std::shared_ptr<MsgService::Message> copy(message->New());
  copy->CopyFrom(*message);
  return copy;
}

}  // namespace

MsgService::MsgService() : proxy_(engine::makeOwned<GameSocketProxy>()) {}

// A waiting notice would keep the proxy alive, and with it listeners that point here.
MsgService::~MsgService() { proxy_->Reset(); }

void MsgService::Configure() {
  proxy_->Reset();
  proxy_->RegisterOnConnected([this](bool ok) { OnServiceConnected(ok); });
  proxy_->RegisterOnClosed([this] { OnServiceClosed(); });
}

void MsgService::Connect(const std::string& host, uint16_t port) {
  if (!host.empty() && port != 0) proxy_->Connect(host, port);
}

void MsgService::Close() { proxy_->Close(); }

void MsgService::SendMsg(const Message* message, uint32_t msgId, uint32_t seqId) {
  if (!message && msgId == 0 && seqId == 0) return;
  switch (proxy_->GetState()) {
    case SocketState::Connected:
      proxy_->SendMsg(message, msgId, seqId);
      engine::log::info("MsgService::SendMsg >>> Send Complete[ID=0x%08X]", msgId);
      break;
    case SocketState::Connecting:
      standby_.push_back({copyOf(message), msgId, seqId});
      engine::log::info("MsgService::SendMsg >>> Push Standby[ID=0x%08X, Count=%zu]", msgId, standby_.size());
      break;
    case SocketState::Idle: engine::log::info("MsgService::SendMsg >>> No Connection"); break;
  }
}

void MsgService::OnServiceConnected(bool ok) {
  engine::log::info("MsgService::OnServiceConnected >>> %s", ok ? "Succeed" : "Failed");
  // After a failure the held messages stay in standby for a later attempt, unless ClearStandbyMsg
  // drops them.
  if (!ok) return;
  // The list is emptied before the first send, so nothing in it goes out again on the next
  // connection.
  for (const Standby& held : std::exchange(standby_, {})) {
    engine::log::info("MsgService::OnServiceConnected >>> Send Standby Message[ID=0x%08X]", held.msgId);
    proxy_->SendMsg(held.message.get(), held.msgId, held.seqId);
  }
}

void MsgService::OnServiceClosed() { engine::log::info("MsgService::OnServiceClosed"); }

#pragma once

#include <cstdint>

#include "Engine/core/Ref.h"
#include "Net/Socket/GameSocketProxy.h"
#include "Net/Socket/Protocol/MessageIds.h"

class MsgService;

// One area of the protocol: registers the messages that it receives, and has a function for each request.
class CommonService : public engine::Ref {
 public:
  void Configure(GameSocketProxy* proxy, MsgService* msgService);
  // Drops the requests, of every service, that wait for the connection.
  void ClearStandbyMsg();

  // The connection proxy tells every service how the connection fares.
  virtual void ConnectBad() {}     // A keep-alive has gone unanswered.
  virtual void ConnectBroken() {}  // The connection has been closed; it may come back.
  virtual void ConnectFailed() {}  // The proxy has given up.
  virtual void Reconnected() {}    // Logged in again.

 protected:
  virtual void ConfigureMsgs() = 0;
  // Set from ConfigureMsgs on.
  GameSocketProxy& socketProxy() const { return *proxy_; }

  void SendMsg(const google::protobuf::Message* message, uint32_t msgId, uint32_t seqId);
  template <class Request>
  void send(const Request& request) {
    SendMsg(&request, messageId<Request>, 0);
  }

 private:
  GameSocketProxy* proxy_ = nullptr;
  MsgService* msgService_ = nullptr;
};

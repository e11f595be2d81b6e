#pragma once

#include <cstdint>

#include "Net/Socket/Services/CommonService.h"

// A service that hands what it receives to its delegate, a channel. Without one, messages are dropped.
template <class ServiceDelegate>
class ForwardingService : public CommonService {
 public:
  using Delegate = ServiceDelegate;

  // Not owned: whoever plugs a channel in takes it out again before letting go of it.
  void setDelegate(Delegate* delegate) { delegate_ = delegate; }

 protected:
  // Registers each operation for the message that it takes.
  template <class... Message>
  void forward(void (Delegate::*... operation)(const Message&)) {
    (forwardId(messageId<Message>, operation), ...);
  }

  template <class Message>
  void forwardId(uint32_t msgId, void (Delegate::*operation)(const Message&)) {
    socketProxy().template RegisterMsg<Message>(
        msgId, [this, operation](const Message& message) { tell(operation, message); });
  }

  // A channel may be destroyed by what it sets off, so it is held until it returns.
  template <class Operation, class... Argument>
  void tell(Operation operation, const Argument&... argument) {
    if (!delegate_) return;
    const engine::RefPtr<engine::Ref> held = dynamic_cast<engine::Ref*>(delegate_);
    (delegate_->*operation)(argument...);
  }

 private:
  Delegate* delegate_ = nullptr;
};

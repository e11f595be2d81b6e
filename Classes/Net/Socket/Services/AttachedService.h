#pragma once

#include <string>

#include "Net/Socket/Services/ForwardingService.h"

// What the attached service receives. A channel overrides what it handles.
class AttachedServiceDelegate {
 public:
  virtual ~AttachedServiceDelegate() = default;

  virtual void OnAttachedMsg(const AttachedMsg&) {}
};

// Carries the attached mini-games' messages, which only their scripts understand.
class AttachedService : public ForwardingService<AttachedServiceDelegate> {
 public:
  void sendAttachedMsg(int msgId, const std::string& body, int gameId);

 private:
  void ConfigureMsgs() override;
};

#pragma once

#include <string>

#include "Net/Socket/Services/RejoinableService.h"

// What the Dou Di Zhu service receives. A channel overrides what it handles.
class DDZGameServiceDelegate : public ConnectionDelegate {
 public:
  virtual void OnDDZGameMessage(const DDZGameMessage&) {}
};

// Dou Di Zhu, whose whole protocol travels inside one envelope.
class DDZGameService : public RejoinableService<DDZGameServiceDelegate> {
 public:
  DDZGameService() : RejoinableService("DDZGameService") {}

  void sendDDZGameMessage(int msgId, const std::string& body);

 private:
  void ConfigureMsgs() override;
};

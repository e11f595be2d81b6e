#pragma once

#include "Net/Socket/Services/ForwardingService.h"

// What the match service receives. A channel overrides what it handles.
class MatchServiceDelegate {
 public:
  virtual ~MatchServiceDelegate() = default;

  virtual void OnACKMatchTable(const ACKMatchTable&) {}
  virtual void OnNTFMatchTable(const NTFMatchTable&) {}
  virtual void OnLeaveGameAck(const ACKLeaveGame&) {}
};

// Being matched to a table, and leaving it between hands.
class MatchService : public ForwardingService<MatchServiceDelegate> {
 public:
  void SendMatchTable(int roomId);
  void SendLeaveGame();

 private:
  void ConfigureMsgs() override;
};

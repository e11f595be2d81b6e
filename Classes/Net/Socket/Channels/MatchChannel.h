#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/MatchService.h"
#include "util/EventWrapper.h"

// Relays the answers about being matched to a table and about leaving a game.
class MatchChannel : public engine::Ref, public MatchServiceDelegate, public EventWrapper {
 public:
  static MatchChannel* create() { return engine::make<MatchChannel>(); }

  void OnACKMatchTable(const ACKMatchTable& message) override;
  void OnNTFMatchTable(const NTFMatchTable& message) override;
  void OnLeaveGameAck(const ACKLeaveGame& message) override;
};

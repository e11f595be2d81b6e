#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/CompeteService.h"
#include "util/EventWrapper.h"

// The competition service's delegate: keeps the competition model in step, and starts or stops the Dou Di Zhu game
// in which competitions are played as the player joins, leaves or quits.
class CompeteChannel : public engine::Ref, public EventWrapper, public CompeteServiceDelegate {
 public:
  static CompeteChannel* create() { return engine::make<CompeteChannel>(); }

  void OnReconnected() override;
  void OnACKJoinCompete(const ACKJoinCompete& message) override;
  void OnACKLeaveCompete(const ACKLeaveCompete& message) override;
  void OnNTFPlayersChg(const NTFPlayersChg& message) override;
  void OnACKQuitCompete(const ACKQuitCompete& message) override;
  void OnNTFCompeteSchedule(const NTFCompeteSchedule& message) override;
  void OnNTFCompeteResult(const NTFCompeteResult& message) override;
  void OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo& message) override;
  void OnNTFMyRankInfo(const NTFMyRankInfo& message) override;
  void OnNTFPlayingTables(const NTFPlayingTables& message) override;
  void OnNTFCompeteInfo(const NTFCompeteInfo& message) override;
  void OnNTFBaseOutScore(const NTFBaseOutScore& message) override;
  void OnNTFCompeteBeKicked(const NTFCompeteBeKicked& message) override;

 private:
  void announceReconnect();
};

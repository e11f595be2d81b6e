/*
 * Declares the competition service and the interface through which a channel hears from it.
 * Messages registered in ConfigureMsgs arrive at the delegate function that takes their type,
 * while requests go the other way through the Send functions. Those return nothing, so a channel
 * learns the outcome from later delegate calls.
 */
#pragma once

#include <cstdint>

#include "Net/Socket/Services/ForwardingService.h"

// What the competition service receives. A channel overrides what it handles.
class CompeteServiceDelegate {
 public:
  virtual ~CompeteServiceDelegate() = default;

  // Pure, unlike the message handlers below, so every concrete channel has to decide what to do
  // after a reconnection.
  virtual void OnReconnected() = 0;

  virtual void OnACKJoinCompete(const ACKJoinCompete&) {}
  virtual void OnACKLeaveCompete(const ACKLeaveCompete&) {}
  virtual void OnNTFPlayersChg(const NTFPlayersChg&) {}
  virtual void OnACKQuitCompete(const ACKQuitCompete&) {}
  virtual void OnNTFCompeteSchedule(const NTFCompeteSchedule&) {}
  virtual void OnNTFCompeteResult(const NTFCompeteResult&) {}
  virtual void OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo&) {}
  virtual void OnNTFMyRankInfo(const NTFMyRankInfo&) {}
  virtual void OnNTFPlayingTables(const NTFPlayingTables&) {}
  virtual void OnNTFCompeteInfo(const NTFCompeteInfo&) {}
  virtual void OnNTFBaseOutScore(const NTFBaseOutScore&) {}
  virtual void OnNTFCompeteBeKicked(const NTFCompeteBeKicked&) {}
};

// Entering and leaving competitions, and their progress.
class CompeteService : public ForwardingService<CompeteServiceDelegate> {
 public:
  // The other three connection hooks keep CommonService's empty bodies, so this delegate is not
  // told of a bad, broken or failed connection.
  void Reconnected() override { tell(&Delegate::OnReconnected); }

  void SendJoinCompete(uint64_t userId, int competeId, int applyType);
  void SendLeaveCompete();
  void SendQuitCompete();

 private:
  void ConfigureMsgs() override;
};

/*
 * Registers the competition messages for the delegate and turns join, leave and quit calls into
 * requests that go out through send().
 */
#include "Net/Socket/Services/CompeteService.h"

#include "zudedIvizodez.pb.h"

void CompeteService::ConfigureMsgs() {
  // The message type, and with it the id, is deduced from each function's parameter, so a new
  // message needs both a delegate function and an entry here.
  forward(&Delegate::OnACKJoinCompete, &Delegate::OnACKLeaveCompete, &Delegate::OnNTFPlayersChg,
          &Delegate::OnACKQuitCompete, &Delegate::OnNTFCompeteSchedule, &Delegate::OnNTFCompeteResult,
          &Delegate::OnNTFCompeteBoardInfo, &Delegate::OnNTFMyRankInfo, &Delegate::OnNTFPlayingTables,
          &Delegate::OnNTFCompeteInfo, &Delegate::OnNTFBaseOutScore, &Delegate::OnNTFCompeteBeKicked);
}

void CompeteService::SendJoinCompete(uint64_t userId, int competeId, int applyType) {
  REQJoinCompete request;
  request.set_userid(userId);
  request.set_cid(competeId);
  request.set_applytype(applyType);
  send(request);
}

void CompeteService::SendLeaveCompete() { send(REQLeaveCompete()); }

void CompeteService::SendQuitCompete() { send(REQQuitCompete()); }

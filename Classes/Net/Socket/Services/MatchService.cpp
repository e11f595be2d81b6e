/*
 * Sends match and leave requests and forwards their answers to the delegate; the room is logged
 * before sending, so even a dropped request leaves a trace.
 */
#include "Net/Socket/Services/MatchService.h"

#include "Engine/core/Log.h"
#include "zudedIvizodez.pb.h"

void MatchService::ConfigureMsgs() {
  forward(&Delegate::OnACKMatchTable, &Delegate::OnNTFMatchTable, &Delegate::OnLeaveGameAck);
}

void MatchService::SendMatchTable(int roomId) {
  engine::log::info("MatchService::SendMatchTable >>> roomid=%d", roomId);
  REQMatchTable request;
  request.set_roomid(roomId);
  send(request);
}

void MatchService::SendLeaveGame() { send(REQLeaveGame()); }

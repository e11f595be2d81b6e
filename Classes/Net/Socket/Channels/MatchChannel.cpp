/*
 * Logs each answer and passes it on as an event. The two table messages are copied first, because
 * listeners receive a non-const pointer, valid only until the handler returns; the leave answer
 * travels as a small value map.
 */
#include "Net/Socket/Channels/MatchChannel.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "zudedIvizodez.pb.h"

void MatchChannel::OnACKMatchTable(const ACKMatchTable& message) {
  engine::log::info(
      "MatchChannel::OnACKMatchTable >>> code=%d, roomid=%d, tableid=%d, seatid=%d, money=%d, roomtype=%d",
      message.code(), message.roomid(), message.tableid(), message.seatid(), message.money(), message.roomtype());
  ACKMatchTable copy = message;
  dispatchEvent("RLT_START", &copy);
}

void MatchChannel::OnNTFMatchTable(const NTFMatchTable& message) {
  engine::log::info("MatchChannel::OnNTFMatchTable >>> roomid=%d, tableid=%d, seatid=%d", message.roomid(),
                    message.tableid(), message.seatid());
  NTFMatchTable copy = message;
  dispatchEvent("NTF_START", &copy);
}

void MatchChannel::OnLeaveGameAck(const ACKLeaveGame& message) {
  engine::log::info("MatchChannel::OnLeaveGameAck >>> result=%d", message.result_id());
  // Only result 0 changes any state, and it does so before RLT_LEAVE, whose listeners thus find
  // the player already away from the table. Failures are reported by RLT_LEAVE too.
  if (message.result_id() == 0) {
    app->remoteModel->setOnlineState(RemoteModel::NotAtTable);
    dispatchEvent("CLEAR_GROUP");
  }
  dispatchEvent("RLT_LEAVE", engine::ValueMap{{"rlt", message.result_id()}});
}

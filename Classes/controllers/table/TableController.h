#pragma once

#include "controllers/BaseController.h"
#include "records/Room.h"

class ACKMatchTable;
class NTFMatchTable;
class RoomInfo;

// Asks the game server for a table in the current room, and turns its answers into the room's record, the table scene
// and the notices that the hall and the table show. It keeps nothing between requests.
class TableController : public BaseController {
 public:
  TableController();

  // The record of a room as the match notice describes it. Where the notice is silent on who may kick, the listed room
  // of the same id decides.
  static PKROOM onParsingRoomInfo(const RoomInfo& info);

 private:
  void doStart(int roomId);
  void doAutoStart();
  void onStartCompleteAck(const ACKMatchTable& answer);
  void onStartCompleteNtf(const NTFMatchTable& notice);
  void onJoinGameComplete();
};

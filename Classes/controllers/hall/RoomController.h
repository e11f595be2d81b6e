#pragma once

#include <optional>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// Takes the player from the hall into a room, and asks what he is owed when short of beans or of luck.
class RoomController : public BaseController {
 public:
  RoomController();

 private:
  void doCommonEnter(int roomId);
  void doQuickEnter(std::optional<int> playType);
  WebCallback<EnterRoomResult> enterRequest();
  void onEntered(const EnterRoomResult& result);

  void doFreeCharge();
  void doWinLessCheck();

  bool enterInProgress_ = false;
  bool freeChargeInProgress_ = false;
};

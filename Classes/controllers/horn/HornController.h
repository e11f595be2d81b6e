#pragma once

#include <cstdint>

#include "controllers/BaseController.h"

class ACKUseHorn;
struct QVHORNINFO;
struct QVRICHTEXTADDINFO;

// Turns the answer to the player's own horn into his horn count and a toast, gives every new horn to the horn
// dialogs, opens the table's chat on its horn page, shows the card of a sender whose name was tapped, and follows the
// activity and link buttons of a horn.
class HornController : public BaseController {
 public:
  HornController();

 private:
  void onUseResult(const ACKUseHorn& answer);
  void onNewHorn(const QVHORNINFO& horn);
  void onOpenHorn();
  void doGetPlayerInfo(int64_t userId);
  void onHornActivity(const QVRICHTEXTADDINFO& button);
};

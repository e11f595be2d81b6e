#pragma once

#include "controllers/BaseController.h"

class ACKUseHorn;
struct QVHORNINFO;

// Turns the answer to the player's own horn into his horn count and a toast, gives every new horn to the horn
// dialogs, and opens the table's chat on its horn page.
class HornController : public BaseController {
 public:
  HornController();

 private:
  void onUseResult(const ACKUseHorn& answer);
  void onNewHorn(const QVHORNINFO& horn);
  void onOpenHorn();
};

#pragma once

#include "controllers/BaseController.h"

// Turns an entry of the hall's bars and drop-down menus into the request that opens its feature. An entry whose
// feature needs the server asks a player who is not online to log in first.
class NavPanelController : public BaseController {
 public:
  NavPanelController();

 private:
  void doOrderByTag(int tag);
};

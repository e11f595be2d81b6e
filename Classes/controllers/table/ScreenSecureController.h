#pragma once

#include "controllers/BaseController.h"

// Switches the platform's guard against screen capture, which keeps a player from showing his hand to another.
class ScreenSecureController : public BaseController {
 public:
  ScreenSecureController();
};

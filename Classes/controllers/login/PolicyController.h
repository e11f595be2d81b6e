#pragma once

#include "controllers/BaseController.h"

// Starts what must wait for the player's consent and the platform's permissions: the SDKs and the device id.
class PolicyController : public BaseController {
 public:
  PolicyController();

 private:
  void onAutoCheckPolicy();
  void onAppLazyLaunch();

  bool launched_ = false;
};

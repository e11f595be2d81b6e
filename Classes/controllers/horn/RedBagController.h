#pragma once

#include <string>

#include "controllers/BaseController.h"

struct QVREDBAGINFO;

// Keeps the red bags that the horns announce, asks to grab one, and credits the beans that a grab wins.
class RedBagController : public BaseController {
 public:
  RedBagController();

 private:
  void onNewRedBag(const QVREDBAGINFO& bag);
  void doGrabRedBag(const std::string& id);
  void onGrabRedBag(const engine::Value& grab);
};

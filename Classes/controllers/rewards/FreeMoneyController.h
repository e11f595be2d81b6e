#pragma once

#include "controllers/BaseController.h"

// The welfare page: its list of free beans, the daily rewards for the first charge and the first share, the reward for
// a good comment, and what a bankrupt player gets for sharing.
class FreeMoneyController : public BaseController {
 public:
  FreeMoneyController();

 private:
  void doGetFreeMoney(engine::Event* event);
  void doGetFreeMoneySilent();
  void doGetChargeReward();
  void doGetShareReward(bool shared);
  // The store's page opens first: the reward is asked for a little later, once.
  void doGoodComment();
  void sendGoodComment();
  void doGetBrokeReward(bool shared);
  void doGetBrokeOffer();
};

// Whether a bankrupt player is offered a first charge.
class BrokenChargeController : public BaseController {
 public:
  BrokenChargeController();

 private:
  void doGetBrokenChargeInfo();
};

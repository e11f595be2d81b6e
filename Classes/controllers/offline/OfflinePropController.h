#pragma once

#include "controllers/BaseController.h"

// A tap on an offline prop during a hand: the purchase when the player has none, and for the deck switch either the
// word that the hand is the best already or the last question before it is spent.
class OfflinePropController : public BaseController {
 public:
  OfflinePropController();

 private:
  void onUse(int propId);
};

// Buys a pack of offline props with coins, and hands the outcome to the offline model. A purchase whose answer was
// lost, as when the game was killed while it came, goes again after the next login.
class OfflineBuyController : public BaseController {
 public:
  OfflineBuyController();

 private:
  void onBuy(const std::string& productId);
  void onBuyResult(const WebResult& result);
  void onBuyAgain();
};

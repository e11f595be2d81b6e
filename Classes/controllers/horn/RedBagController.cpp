/*
 * Stores each announced red bag, passes a grab on to the horn service, and adds the beans of a
 * successful grab to the player's total.
 */
#include "controllers/horn/RedBagController.h"

#include "Net/Socket/Services/HornService.h"
#include "models/social/RedBagModel.h"
#include "models/user/UserModel.h"
#include "records/Horn.h"

RedBagController::RedBagController() : BaseController("RedBagController") {
  handle({
      {"NTF_NEW_RED_BAG", &RedBagController::onNewRedBag},
      {"EVT_GRAB_RED_BAG", &RedBagController::doGrabRedBag},
      {"NTF_GRAB_RED_BAG", &RedBagController::onGrabRedBag},
  });
}

void RedBagController::onNewRedBag(const QVREDBAGINFO& bag) {
  app->redBagModel->addNew(bag);
  // Sends just the id, so the bag must already be in the model when the event goes out.
  dispatchEvent("SHOW_RED_BAG", bag.id);
}

void RedBagController::doGrabRedBag(const std::string& id) { app->hornService->SendGrabRedBag(id); }

// Only a grab that won says how much.
void RedBagController::onGrabRedBag(const engine::Value& grab) {
  if (grab["code"].asInt() != 0) return;
  // The answer holds the gain, not the total: 1000 beans and a grab of 250 make 1250.
  const uint64_t beans = app->userModel->getMyGameInfo().money + grab["money"].asInt64();
  app->userModel->updateMyQdou(beans, 0);
}

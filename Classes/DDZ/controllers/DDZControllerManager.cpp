/*
 * Subscribes the game controller to the events of the table and hands them on by name. The
 * controller is looked up when an event arrives, so a replaced mapping counts from the next event
 * on.
 */
#include "DDZ/controllers/DDZControllerManager.h"

#include "DDZ/controllers/DDZGameController.h"

void DDZControllerManager::initialize() {
  DDZGameController* game = DDZGameController::create();
  for (const char* name :
       {"DDZ_EVT_GAME_START", "DDZ_EVT_ABANDON", "DDZ_EVT_JDZ", "DDZ_EVT_LORD", "DDZ_EVT_DECK", "DDZ_EVT_LAST3",
        "DDZ_EVT_TOKEN", "DDZ_EVT_OPTION_PLAY", "DDZ_EVT_PRE_PLAY", "DDZ_EVT_OPTION_PASS", "DDZ_EVT_CARD_PLAYED",
        "DDZ_EVT_CARD_PASSED", "DDZ_EVT_MULTIPLE", "DDZ_EVT_RESULT", "DDZ_NTF_CONNECT_BROKEN", "DDZ_NTF_CONNECT_BAD",
        "DDZ_EVT_CHECK_INGAME", "DDZ_RLT_REJOIN_GAME"}) {
    mapController(name, game);
  }
}

void DDZControllerManager::mapController(const std::string& name, DDZController* controller) {
  // The map holds a counted reference, which keeps the controller alive after initialize returns.
  // One controller may stand under many names.
  controllers_[name] = controller;
  addEventListener(name, [this](engine::Event* event) { onEventReceived(event); });
}

// The controller is held: what it sets off may end the facade, and this manager with it.
void DDZControllerManager::onEventReceived(engine::Event* event) {
  const auto found = controllers_.find(event->name());
  if (found == controllers_.end()) return;
  const engine::RefPtr<DDZController> controller = found->second;
  controller->execute(event->name(), event);
}

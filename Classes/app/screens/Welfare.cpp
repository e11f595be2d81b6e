/*
 * Makes the task layer, hands the one red bag layer from scene to scene, and adds the invitation
 * and surprise dialogs to a host that is not null.
 */
#include "app/Screens.h"
#include "features/welfare/gifts/GameSurpriseGiftDialog.h"
#include "features/welfare/invite/InviteLayer.h"
#include "features/welfare/redbag/RedBagLayer.h"
#include "features/welfare/tasks/GameTaskLayer.h"

namespace screens {

engine::Node* createGameTaskLayer() { return GameTaskLayer::create(); }

engine::Node* takeRedBagLayer() {
  RedBagLayer* layer = RedBagLayer::getInstance();
  // Off its old scene first, so that the scene in front can add it.
  layer->removeFromParent();
  return layer;
}

void clearRedBags() { RedBagLayer::getInstance()->clearAll(); }

void showInvite(engine::Node* host) {
  if (host) host->addChild(build<InviteLayer>());
}

void showInviteShare(engine::Node* host) {
  if (host) host->addChild(build<InviteShareLayer>());
}

void showGameSurprise(engine::Node* host) {
  if (host) host->addChild(GameSurpriseGiftDialog::create());
}

}  // namespace screens

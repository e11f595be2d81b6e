/*
 * Makes the lobby and share panel of a private room for the caller to add, and adds the room
 * advert to a host.
 */
#include "app/Screens.h"
#include "privy/PrivyGuide.h"
#include "privy/PrivyLayer.h"
#include "privy/PrivySharePanel.h"

namespace screens {

engine::Node* createPrivyLayer() { return PrivyLayer::create(); }

engine::Node* createPrivySharePanel() { return PrivySharePanel::create(); }

void showPrivyShout(engine::Node* host) {
  if (host) host->addChild(PrivyShoutDialog::create());
}

}  // namespace screens

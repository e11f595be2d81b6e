#include "app/Screens.h"
#include "features/dozez/DozezLayer.h"

namespace screens {

void showDozez(engine::Node* host, bool inTable) {
  if (!host) return;
  host->removeAllChildren();
  host->addChild(DozezLayer::create(inTable));
}

}  // namespace screens

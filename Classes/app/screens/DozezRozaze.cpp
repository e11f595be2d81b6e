/*
 * Opens the fruit board and the prize wheel in a host node, and does nothing when the host is
 * null.
 */
#include "app/Screens.h"
#include "features/dozez/DozezLayer.h"
#include "features/rozaze/RozazeLayer.h"

namespace screens {

void showDozez(engine::Node* host, bool inTable) {
  if (!host) return;
  // Emptying first keeps repeated calls from stacking boards.
  host->removeAllChildren();
  host->addChild(DozezLayer::create(inTable));
}

void showRozaze(engine::Node* host, bool hideable) {
  if (!host) return;
  RozazeLayer* wheel = build<RozazeLayer>();
  host->addChild(wheel);
  if (hideable) wheel->enableHiddable();
}

}  // namespace screens

/*
 * Tests the node's own content first, then climbs through its parents and refuses the point at the
 * first clipping one that excludes it.
 */
#include "Engine/widget/Reach.h"

namespace engine {

bool canReach(const Node& node, Vec2 location) {
  if (!node.isShown() || !node.contains(location)) return false;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->clipsChildren() && !above->clipBounds().contains(above->toLocal(location))) return false;
  }
  return true;
}

}  // namespace engine

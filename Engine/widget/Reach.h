#pragma once

#include "Engine/scene/Node.h"

namespace engine {

// Whether a point of the window lies on the node's content, with the node shown and that point not clipped away by an
// ancestor.
bool canReach(const Node& node, Vec2 location);

}  // namespace engine

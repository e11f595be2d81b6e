#pragma once

#include "Engine/scene/Layer.h"

namespace engine {

// The root of one screen. The stage shows one at a time.
class Scene : public Layer {};

}  // namespace engine

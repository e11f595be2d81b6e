#pragma once

#include <array>

#include "Engine/core/Geometry.h"

// Where the three players' heads stand, by screen seat. Worked out from the window when a competition is joined and
// when its table is made, which may come first.
class DDZGameConfig {
 public:
  static void initialize();

  static inline std::array<engine::Vec2, 3> posRoles;
};

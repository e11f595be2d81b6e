/*
 * Places the heads from the device size and scale, seat 1 mirroring seat 2: at width 1280, scale 1
 * and no adaptX they stand at x 1209 and 71.
 */
#include "DDZ/controllers/DDZGameConfig.h"

#include "util/WindowUtil.h"

void DDZGameConfig::initialize() {
  namespace win = util::WindowUtil;
  const float width = win::sizeDevice.width;
  const float height = win::sizeDevice.height;
  posRoles = {engine::Vec2{win::adaptX + 71 * win::scaleX, 3 * win::scaleY},
              engine::Vec2{width - 71 * win::scaleX - win::adaptX, height - 253 * win::scaleY},
              engine::Vec2{win::adaptX + 71 * win::scaleX, height - 253 * win::scaleY}};
}

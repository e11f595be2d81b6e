#include "util/ModalLayer.h"

#include "Engine/scene/Stage.h"

namespace util {

bool ModalLayer::initWithColor(engine::Color color) {
  const engine::Size window = engine::stage().size();
  return initWithColor(color, window.width, window.height);
}

bool ModalLayer::initWithColor(engine::Color color, float width, float height) {
  setFill(color);
  setSize({width, height});
  setTouchEnabled(true);
  return true;
}

}  // namespace util

#include "util/ModalLayer.h"

#include "Engine/action/Actions.h"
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

void ModalLayer::leave(engine::Action* animation) {
  if (leaving_) return;
  leaving_ = true;
  for (engine::Node* child : children()) child->setListenersPaused(true);
  // It keeps only the touches that fall where it still lies: what it has uncovered takes its own at once.
  setTouchEnabled(false);
  listenToTouches({.began = [this](const engine::Touch& touch) { return contains(touch.location); }, .swallows = true});
  stopAllActions();
  runAction(engine::act::sequence(animation, engine::act::removeSelf()));
}

}  // namespace util

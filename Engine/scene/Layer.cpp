/*
 * Passes the touches that a node listens to on to its own virtual hooks, and fills a rectangle for
 * the coloured kind. The listener is made when touches are first enabled and is afterwards
 * switched on and off. The swallowing choice is kept beside it, so it can be set before there is a
 * listener.
 */
#include "Engine/scene/Layer.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/Stage.h"

namespace engine {

Layer::Layer() : Node(stage().size()) {
  setAnchor(anchors::Center);
  setIgnoresAnchor(true);
}

void Layer::setTouchEnabled(bool enabled) {
  // A listener that was removed has lost its owner and hears nothing more, so a new one replaces
  // it.
  if (enabled && !(touchListener_ && touchListener_->owner())) {
    touchListener_ = listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                                      .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                                      .swallows = swallows_});
  }
  if (touchListener_) touchListener_->setEnabled(enabled);
}

bool Layer::isTouchEnabled() const { return touchListener_ && touchListener_->owner() && touchListener_->isEnabled(); }

void Layer::setSwallowsTouches(bool swallows) {
  swallows_ = swallows;
  if (touchListener_) touchListener_->setSwallowing(swallows);
}

ColorLayer::ColorLayer(Color fill) { setFill(fill); }

ColorLayer::ColorLayer(Color fill, Size size) : ColorLayer(fill) { setSize(size); }

void ColorLayer::setFill(Color fill) {
  setColor(fill);
  setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) { renderer.fillRect(state, {{}, size()}); }

}  // namespace engine

/*
 * Gives a page its stack of layers and the movements for coming and going. The layers are kept and
 * reused: a page fades them out, then empties them, which also undoes the fade. The bars are
 * reused too, and as slideBarsOut() ends by hiding them, a page must make them visible again for
 * slideBarsIn().
 */
#include "hall/pages/Scenario.h"

#include "util/EffectUtil.h"

bool Scenario::init() {
  for (RefPtr<Layer>* layer :
       {&textLayer, &contentLayer, &barLayer, &spareLayer1, &buttonLayer, &spareLayer2, &overlayLayer}) {
    *layer = add(this, make<Layer>());
  }
  return true;
}

void Scenario::fadeOutLayer(Node* layer) {
  if (!layer) return;
  EffectUtil::setEnableRecursiveCascading(layer, true);
  layer->runAction(act::fadeTo(0.5f, 0));
}

void Scenario::emptyLayers(std::initializer_list<Layer*> layers) {
  for (Layer* layer : layers) {
    // Stopped first, so that a fade still running cannot dim the layer again once its opacity is
    // restored.
    layer->stopAllActions();
    layer->removeAllChildren();
    layer->setOpacity(255);
  }
}

namespace {

void resetBars(Node* banner, Node* bottom) {
  for (Node* bar : {banner, bottom}) {
    bar->stopAllActions();
    bar->setPosition(0, 0);
  }
}

}  // namespace

void slideBarsIn(Node* banner, Node* bottom, float seconds, float rate) {
  resetBars(banner, bottom);
  banner->setPosition(0, banner->height());
  bottom->setPosition(0, -bottom->height());
  for (Node* bar : {banner, bottom}) bar->runAction(act::easeIn(act::moveTo(seconds, {0, 0}), rate));
}

// Each bar goes once it is out: what stands beyond its edge, such as a badge above a button, would stay in sight.
void slideBarsOut(Node* banner, Node* bottom, float seconds, float rate) {
  // moveBy is relative, so each slide has to start from rest at (0, 0); a bar caught midway would
  // otherwise end in the wrong place.
  resetBars(banner, bottom);
  banner->runAction(act::sequence(act::easeIn(act::moveBy(seconds, {0, banner->height()}), rate), act::hide()));
  bottom->runAction(act::sequence(act::easeIn(act::moveBy(seconds, {0, -bottom->height()}), rate), act::hide()));
}

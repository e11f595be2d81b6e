/*
 * Creates the hall's layers in one loop over the addresses of its members; the order of that list
 * is the stacking order, as later children are drawn over earlier ones.
 */
#include "hall/HomeLayerManager.h"

#include "ui/View.h"
#include "util/TouchCollectorLayer.h"

void HomeLayerManager::initialize(Node* hall) {
  for (Layer** layer :
       {&backgroundLayer, &pageLayer, &spareLayer1, &userCenterLayer,   &hornLayer,     &helpLayer,      &taskLayer,
        &guideLayer,      &rankLayer, &familyLayer, &attachedGameLayer, &spareLayer2,   &shopLayer,      &exchangeLayer,
        &sideGameLayer,   &signLayer, &loginLayer,  &dialogLayer,       &realNameLayer, &awardHostLayer, &tipLayer}) {
    *layer = createLayer(hall);
  }
  // Added last, so it lies over all the layers.
  hall->addChild(TouchCollectorLayer::create());
}

Layer* HomeLayerManager::createLayer(Node* parent) { return add(parent, make<Layer>()); }

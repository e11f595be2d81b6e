/*
 * Reports where touches begin, and neither swallows nor claims them, so that other layers still
 * receive them.
 */
#include "util/TouchCollectorLayer.h"

#include "util/AppStatistics.h"

TouchCollectorLayer::TouchCollectorLayer() {
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

bool TouchCollectorLayer::onTouchBegan(const engine::Touch& touch) {
  AppStatistics::getInstance()->doSetTouchPoint(touch.location.x, touch.location.y);
  return false;
}

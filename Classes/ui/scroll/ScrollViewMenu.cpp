/*
 * Drops touches that start outside the clip area, and clears the selection once a touch has moved
 * too far for a tap.
 */
#include "ui/scroll/ScrollViewMenu.h"

#include <algorithm>

bool ScrollViewMenu::onTouchBegan(const Touch& touch) {
  if (clipArea_ && !clipArea_->contains(touch.location)) return false;
  touchMoved_ = false;
  return Menu::onTouchBegan(touch);
}

void ScrollViewMenu::onTouchMoved(const Touch& touch) {
  constexpr float TapSlack = 10;
  const Vec2 way = touch.location - touch.start;
  // Stays set until the next touch, so returning to the start does not revive the press.
  touchMoved_ |= std::max(std::abs(way.x), std::abs(way.y)) > TapSlack * win::scaleFit;
  if (touchMoved_) return clearSelection();
  Menu::onTouchMoved(touch);
}

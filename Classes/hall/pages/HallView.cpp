/*
 * Places the activity carousel and the grid of play types side by side in the window.
 */
#include "hall/pages/HallView.h"

#include "hall/activity/HallActivityView.h"
#include "hall/playtypes/HallPlayTypeView.h"

namespace {

constexpr float GridWidth = 716;
constexpr float CarouselWidth = 272;

}  // namespace

bool HallView::init() {
  const float f = win::scaleFit;
  // The free width makes three equal gaps: with scales of 1 and a window 1138 wide each is 50, so
  // the carousel starts at 50 and the grid at 372.
  const float gap = (win::width() - (CarouselWidth * f + GridWidth * win::scaleX)) / 3;
  Layer* inner = add(this, make<Layer>());
  add(inner, HallPlayTypeView::create()).anchor(anchors::Left).at(2 * gap + CarouselWidth * f, win::height() / 2);
  add(inner, HallActivityView::create())
      .anchor(anchors::Left)
      .scale(f)
      .at(gap, win::height() / 2 - 20 * f - 10 * win::scaleY);
  return true;
}

/*
 * Stacks the table's backdrop from back to front, stretching the gradient over the window and
 * scaling the other pictures evenly by win::scaleFit.
 */
#include "table/BackgroundLayer.h"

bool BackgroundLayer::init() {
  initView();
  return true;
}

void BackgroundLayer::initView() {
  const float fit = win::scaleFit;
  add(this, sprite("bg/bg_gradient.png")).anchor(anchors::BottomLeft).scale(win::scaleX, win::scaleY);
  add(this, sprite("bg/bg_bamboo_left.png")).anchor(anchors::TopLeft).atFraction(anchors::TopLeft).scale(fit);
  add(this, sprite("bg/bg_bamboo_right.png")).anchor(anchors::TopRight).atFraction(anchors::TopRight).scale(fit);
  // Keeps its place beside the table's buttons, which on a window wider than 2 : 1 stand in from the edge.
  add(this, sprite("bg/bg_words.png"))
      .anchor(anchors::TopRight)
      .at(win::width() - win::adaptX - 123 * win::scaleX, win::height() - 5 * win::scaleY)
      .scale(fit);

  NineSlice* wood = add(this, nineSlice("bg/bg_wood.png")).anchor(anchors::BottomLeft).scale(fit);
  if (!wood) return;
  wood->setInsets({wood->width() / 2, 0, 3, wood->height()});
  // The scale applies to this width too, so it is divided out first: a window 1200 wide at 0.8
  // needs 1500, which is drawn as 1200.
  wood->setSize({win::width() / fit, wood->height()});
}

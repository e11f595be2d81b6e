/*
 * Lays out the home page's banner and the strip that the level page's banner uses as well.
 * Children are placed in window coordinates, measured down from the top edge, while the node's own
 * size is that of the strip alone.
 */
#include "hall/bars/NavBannerHome.h"

#include "hall/HallKit.h"
#include "hall/bars/NavBannerPanel.h"
#include "hall/bars/UserInfoPanel.h"

NineSlice* addBannerBackground(Node* banner) {
  constexpr float Height = 120;
  const std::string picture = "bg/bg_banner_com.png";
  const float f = win::scaleFit;
  // The width is divided by the scale that is applied afterwards: a window of 1500 at scale 1.5
  // asks for 1000, drawn as 1500.
  NineSlice* background = add(banner, stretchedAcross(picture, {win::width() / f, Height}))
                              .scale(f)
                              .anchor(anchors::TopLeft)
                              .at(0, win::height());
  banner->setSize({win::width(), Height * f});
  return background;
}

bool NavBannerHome::init() {
  if (!addBannerBackground(this)) return false;
  const float f = win::scaleFit;
  Sprite* backdrop = add(this, sprite("bg/bg_title_bg.png"))
                         .scale(f)
                         .anchor(anchors::Bottom)
                         .at(win::width() / 2, win::height() - 119 * f);
  if (backdrop) add(backdrop, sprite("bg/bg_game_title.png")).centered();
  add(this, UserInfoPanel::create()).anchor(0, 0).at(0, 0);
  add(this, NavBannerPanel::create()).anchor(0, 0).at(0, 0);
  return true;
}

void NavBannerHome::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

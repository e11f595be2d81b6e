#pragma once

#include "ui/View.h"

// The home page's banner: the player at the left, the game's title in the middle, the top button bar at the right.
class NavBannerHome : public Node, public EventWrapper {
 public:
  static NavBannerHome* create() { return build<NavBannerHome>(); }
  bool init();

  float getBannerHeight() const { return height(); }

  void onExit() override;
};

// The strip behind both banners, stretched across the window; null when its picture is missing.
NineSlice* addBannerBackground(Node* banner);

#pragma once

#include "ui/View.h"

// The frame along the bottom of a hall page, with the bottom button bar. The home page's frame stretches around its
// middle, the level page's below it.
class NavModule : public Node {
 public:
  enum Kind { Home, Level };

  explicit NavModule(Kind kind) : kind_(kind) {}
  static NavModule* create(Kind kind) { return build<NavModule>(kind); }
  bool init();

  float getNavHeight() const { return height(); }

 private:
  Kind kind_;
};

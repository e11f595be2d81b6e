#pragma once

#include "ui/View.h"

// The frame along the bottom of a hall page, with the bottom button bar.
class NavModule : public Node {
 public:
  enum Kind { Home, Level };

  explicit NavModule(Kind kind) : kind_(kind) {}
  bool init();

  float getNavHeight() const { return height(); }

 private:
  Kind kind_;
};

// The home page's frame, which stretches around its middle.
class NavModuleHome : public NavModule {
 public:
  NavModuleHome() : NavModule(Home) {}
  static NavModuleHome* create() { return build<NavModuleHome>(); }
};

// The level page's frame, which stretches below its middle.
class NavModuleLevel : public NavModule {
 public:
  NavModuleLevel() : NavModule(Level) {}
  static NavModuleLevel* create() { return build<NavModuleLevel>(); }
};

#pragma once

#include "ui/View.h"

// A menu for buttons inside a scroll view. Every touch reaches the view too, and one that moves presses nothing.
class ScrollViewMenu : public Menu {
 public:
  explicit ScrollViewMenu(Node* clipArea) : clipArea_(clipArea) { setSwallowsTouches(false); }
  // Touches outside `clipArea`, if there is one, are ignored. Like any menu it starts at the window's centre.
  static ScrollViewMenu* create(Node* clipArea = nullptr) { return make<ScrollViewMenu>(clipArea); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  Node* clipArea_;
  bool touchMoved_ = false;
};

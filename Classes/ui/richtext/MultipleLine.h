#pragma once

#include <vector>

#include "ui/richtext/RichCustomNode.h"

// A block of rich text, wrapped to a width, whose names and buttons answer taps. Touches also reach what lies beneath,
// so a scroll view still scrolls.
class MultipleLine : public Sprite {
 public:
  MultipleLine(int width, int fontSize, const std::vector<QVRICHTEXT>& segments);
  static MultipleLine* create(int width, int fontSize, const std::vector<QVRICHTEXT>& segments) {
    return make<MultipleLine>(width, fontSize, segments);
  }

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  std::vector<RefPtr<RichCustomNode>> customNodes_;
  RichCustomNode* selectedNode_ = nullptr;
};

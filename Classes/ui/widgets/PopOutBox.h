#pragma once

#include <string>

#include "ui/View.h"

// The box of a panel that pops out over a screen without a shade. While it shows, its owner folds it on any touch,
// so that it keeps input from what lies beneath, and what lies under the box is hidden from sight.
class PopOutBox : public NineSlice {
 public:
  using NineSlice::NineSlice;
  bool isBarrier() const override { return true; }
};

// The box in a nine-slice picture, or null when the picture is missing.
inline PopOutBox* popOutBox(const std::string& picture, Size size) {
  engine::SpriteFrame* frame = engine::SpriteFrame::fromFile(picture);
  if (!frame) return nullptr;
  PopOutBox* box = make<PopOutBox>(frame);
  box->setSize(size);
  return box;
}

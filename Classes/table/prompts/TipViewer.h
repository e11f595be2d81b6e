#pragma once

#include "ui/View.h"

// The banner that tells a spectator that he is one, with the button to stop watching.
class TipViewer : public Sprite {
 public:
  static TipViewer* create() { return make<TipViewer>(); }
  TipViewer();

  // The band's height in design units.
  static constexpr float Height = 150;
};

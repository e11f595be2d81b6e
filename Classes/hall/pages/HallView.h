#pragma once

#include "ui/View.h"

// The middle of the home page: the activity carousel at the left, the grid of play types beside it.
class HallView : public Layer, public EventWrapper {
 public:
  static HallView* create() { return build<HallView>(); }
  bool init();
};

#pragma once

#include "ui/View.h"

// The felt of a table, with bamboo in its upper corners and a wooden edge below.
class BackgroundLayer : public Layer {
 public:
  static BackgroundLayer* create() { return build<BackgroundLayer>(); }
  bool init();

 private:
  void initView();
};
